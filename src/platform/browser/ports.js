// The page's side of the browser platform's ports: the canvas, the fonts, the documents' store, sound,
// the network and the page's events. It only carries things between the browser and the app.

//
// The build writes the object `page` out as source, which keeps functions and plain values but not Maps:
// web_prepare makes those.

mergeInto(LibraryManager.library, {
  $page: {
    session: 0,
    canvas: null,
    context: null,
    clipped: false,
    font: '',
    measurer: null,
    images: null,  // By resource path: {bitmap, tinted: Map by colour}, once it has loaded.
    imageBytes: 0,
    frame: 0,
    timer: 0,
    store: {database: null, changes: null, mustFlush: false, isFlushing: false},
    audio: {context: null, gain: null, volume: 1, sounds: null},
    listeners: [],
    resources: '/resources/',
    storeName: 'zuvelo-documents',

    text: function(pointer, length) {
      return UTF8ToString(pointer, length);
    },
    colour: function(rgb) {
      return '#' + (rgb | 0x1000000).toString(16).slice(1);
    },
    family: function(font) {
      return 'zuvelo-' + font.replace(/[^A-Za-z0-9]/g, '-');
    },
    setFont: function(context, font, size) {
      const css = size + 'px "' + page.family(font) + '"';
      if (context.font !== css) context.font = css;
    },
    listen: function(target, type, handler, options) {
      target.addEventListener(type, handler, options);
      page.listeners.push(function() { target.removeEventListener(type, handler, options); });
    },

    // The device's pixels of the viewport, its safe area and which way it is turned.
    measure: function() {
      const ratio = window.devicePixelRatio || 1;
      const width = window.innerWidth;
      const height = window.innerHeight;
      page.canvas.style.width = width + 'px';
      page.canvas.style.height = height + 'px';
      const probe = getComputedStyle(document.getElementById('safe-area'));
      const inset = function(side) { return (parseFloat(probe['padding' + side]) || 0) * ratio; };
      const type = (screen.orientation && screen.orientation.type) || '';
      const isWide = width > height;
      let orientation = isWide ? 2 : 0;
      if (isWide === type.startsWith('landscape')) {
        orientation = {'portrait-primary': 0, 'portrait-secondary': 1, 'landscape-primary': 2,
                       'landscape-secondary': 3}[type];
      }
      return {width: Math.round(width * ratio), height: Math.round(height * ratio), top: inset('Top'),
              left: inset('Left'), bottom: inset('Bottom'), right: inset('Right'), orientation: orientation};
    },

    browserName: function() {
      const agent = navigator.userAgent;
      const names = [[/Edg\/(\d+)/, 'Edge'], [/OPR\/(\d+)/, 'Opera'], [/Firefox\/(\d+)/, 'Firefox'],
                     [/Chrome\/(\d+)/, 'Chrome'], [/Version\/(\d+).*Safari/, 'Safari']];
      for (let index = 0; index < names.length; ++index) {
        const found = agent.match(names[index][0]);
        if (found) return names[index][1] + ' ' + found[1];
      }
      return 'Browser';
    },

    // The stored documents, or none where the browser refuses a store. A store that does not answer
    // is taken as refused, and the app runs from memory.
    openStore: function(done) {
      let isSettled = false;
      const finish = function(database, files) {
        if (isSettled) return;
        isSettled = true;
        page.store.database = database;
        if (!database) console.warn('Progress cannot be stored in this browser; it lasts until the page closes.');
        done(files);
      };
      setTimeout(function() { finish(null, []); }, 10000);
      try {
        const request = indexedDB.open(page.storeName, 1);
        request.onupgradeneeded = function() { request.result.createObjectStore('files'); };
        request.onerror = function(event) { event.preventDefault(); finish(null, []); };
        request.onsuccess = function() {
          const database = request.result;
          const files = database.transaction('files', 'readonly').objectStore('files');
          const names = files.getAllKeys();
          const contents = files.getAll();
          contents.onsuccess = function() {
            finish(database, names.result.map(function(name, index) { return [name, contents.result[index]]; }));
          };
          contents.onerror = function(event) { event.preventDefault(); finish(null, []); };
        };
      } catch (error) {
        finish(null, []);
      }
    },

    // All changes of one event go to the store in one transaction, issued as the event ends.
    change: function(name, bytes, mustFlush) {
      const store = page.store;
      if (!store.database) return;
      store.changes.set(name, bytes);
      store.mustFlush = store.mustFlush || mustFlush;
      if (store.isFlushing) return;
      store.isFlushing = true;
      queueMicrotask(function() {
        const durability = store.mustFlush ? 'strict' : 'relaxed';
        const transaction = store.database.transaction('files', 'readwrite', {durability: durability});
        const files = transaction.objectStore('files');
        store.changes.forEach(function(content, file) {
          if (content === null) files.delete(file); else files.put(content, file);
        });
        transaction.onerror = function(event) {
          event.preventDefault();
          console.warn('A change could not be stored: ' + transaction.error);
        };
        if (transaction.commit) transaction.commit();
        store.changes = new Map();
        store.mustFlush = false;
        store.isFlushing = false;
      });
    },

    // Browsers let a page make sound only after the player has touched it.
    unlockAudio: function() {
      const audio = page.audio;
      if (!audio.context) {
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return;
        audio.context = new Context();
        audio.gain = audio.context.createGain();
        audio.gain.gain.value = audio.volume;
        audio.gain.connect(audio.context.destination);
      }
      if (audio.context.state === 'suspended') audio.context.resume();
    },

    image: function(file) {
      const known = page.images.get(file);
      if (known) return known.bitmap ? known : null;
      const entry = {bitmap: null, tinted: new Map()};
      page.images.set(file, entry);
      let bytes;
      try {
        bytes = FS.readFile(page.resources + file);
      } catch (error) {
        console.warn('There is no image ' + file);
        return null;
      }
      createImageBitmap(new Blob([bytes])).then(function(bitmap) {
        entry.bitmap = bitmap;
        page.imageBytes += bitmap.width * bitmap.height * 4;
        if (page.session) Module['_zuvelo_redraw'](page.session);
      }, function() { console.warn('The image ' + file + ' cannot be read'); });
      return null;
    },

    // The image with its colours multiplied by the tint, and its own transparency.
    tinted: function(entry, tint) {
      if (tint === 0xffffff) return entry.bitmap;
      let tinted = entry.tinted.get(tint);
      if (tinted) return tinted;
      const source = entry.bitmap;
      tinted = document.createElement('canvas');
      tinted.width = source.width;
      tinted.height = source.height;
      const context = tinted.getContext('2d');
      context.drawImage(source, 0, 0);
      context.globalCompositeOperation = 'multiply';
      context.fillStyle = page.colour(tint);
      context.fillRect(0, 0, source.width, source.height);
      context.globalCompositeOperation = 'destination-in';
      context.drawImage(source, 0, 0);
      entry.tinted.set(tint, tinted);
      page.imageBytes += source.width * source.height * 4;
      return tinted;
    },

    start: function(files) {
      const measured = page.measure();
      const device = Object.assign(measured, {
        language: ((navigator.languages && navigator.languages[0]) || navigator.language || 'en')
                      .split('-')[0].toLowerCase(),
        browserName: page.browserName(),
        platformVersion: navigator.userAgent,
        model: navigator.platform || '',
      });
      const encoder = new TextEncoder();
      const parts = [];
      const length = function(value) {
        return new Uint8Array([value & 255, (value >> 8) & 255, (value >> 16) & 255, (value >>> 24) & 255]);
      };
      files.forEach(function(file) {
        const name = encoder.encode(file[0]);
        const content = file[1] instanceof Uint8Array ? file[1] : new Uint8Array(file[1]);
        parts.push(length(name.length), name, length(content.length), content);
      });
      const size = parts.reduce(function(sum, part) { return sum + part.length; }, 0);
      const block = _malloc(Math.max(size, 1));
      let at = block;
      parts.forEach(function(part) { HEAPU8.set(part, at); at += part.length; });
      const json = JSON.stringify(device);
      const text = _malloc(lengthBytesUTF8(json) + 1);
      stringToUTF8(json, text, lengthBytesUTF8(json) + 1);
      Module['_zuvelo_start'](text, block, size);
      _free(text);
      _free(block);
    },
  },

  // Loads the fonts and the stored documents, then starts the app.
  web_prepare__deps: ['$page', '$FS', 'malloc', 'free'],
  web_prepare: function() {
    page.images = new Map();
    page.store.changes = new Map();
    page.audio.sounds = new Map();
    page.canvas = document.getElementById('screen');
    page.context = page.canvas.getContext('2d', {alpha: false});
    page.measurer = document.createElement('canvas').getContext('2d');
    const fonts = FS.readdir(page.resources + 'fonts').filter(function(name) { return name.endsWith('.ttf'); });
    const loads = fonts.map(function(name) {
      const face = new FontFace(page.family('fonts/' + name), FS.readFile(page.resources + 'fonts/' + name));
      document.fonts.add(face);
      return face.load();
    });
    const stored = new Promise(function(resolve) { page.openStore(resolve); });
    Promise.all([stored].concat(loads)).then(function(results) {
      page.start(results[0]);
    }, function(error) {
      Module['onAbort']('a font cannot be read (' + error + ')');
    });
  },

  web_attach__deps: ['$page', 'malloc', 'free'],
  web_attach: function(session) {
    page.session = session;
    const canvas = page.canvas;
    const ratio = function() { return window.devicePixelRatio || 1; };
    const phases = {pointerdown: 0, pointermove: 1, pointerup: 2, pointercancel: 3};
    const pointer = function(event) {
      // A mouse touches with its main button alone.
      const isMouse = event.pointerType === 'mouse';
      const isMainButton = event.type === 'pointermove' ? (event.buttons & 1) !== 0 : event.button === 0;
      if (isMouse && !isMainButton) return;
      event.preventDefault();
      if (event.type === 'pointerdown') canvas.setPointerCapture(event.pointerId);
      if (event.type === 'pointerdown' || event.type === 'pointerup') page.unlockAudio();
      Module['_zuvelo_touch'](session, isMouse ? -1 : event.pointerId, phases[event.type],
                              event.clientX * ratio(), event.clientY * ratio());
    };
    Object.keys(phases).forEach(function(type) { page.listen(canvas, type, pointer); });
    page.listen(canvas, 'wheel', function(event) {
      event.preventDefault();
      const notches = [event.deltaY / 100, event.deltaY / 3, event.deltaY][event.deltaMode] || 0;
      Module['_zuvelo_wheel'](session, event.clientX * ratio(), event.clientY * ratio(), notches);
    }, {passive: false});

    const keyName = function(key) {
      const names = {Escape: 'escape', ContextMenu: 'menu', GoBack: 'back', BrowserBack: 'back'};
      if (names[key]) return names[key];
      return key.length === 1 && key >= ' ' && key <= '~' ? key : '';
    };
    const key = function(event) {
      const name = keyName(event.key);
      if (event.type === 'keydown') page.unlockAudio();
      if (event.repeat || !name) return;
      if (name === 'escape') event.preventDefault();
      const pointer = _malloc(lengthBytesUTF8(name) + 1);
      stringToUTF8(name, pointer, lengthBytesUTF8(name) + 1);
      Module['_zuvelo_key'](session, pointer, event.type === 'keydown' ? 1 : 0);
      _free(pointer);
    };
    page.listen(window, 'keydown', key);
    page.listen(window, 'keyup', key);

    // The page is the app: nothing scrolls, zooms, selects or offers a menu.
    const refuse = function(event) { event.preventDefault(); };
    ['touchstart', 'touchmove', 'touchend', 'gesturestart', 'dblclick'].forEach(function(type) {
      page.listen(document, type, refuse, {passive: false});
    });
    page.listen(document, 'contextmenu', refuse);
    page.listen(document, 'selectstart', refuse);

    const resize = function() {
      const display = page.measure();
      Module['_zuvelo_resize'](session, display.width, display.height, display.top, display.left, display.bottom,
                               display.right, display.orientation);
    };
    page.listen(window, 'resize', resize);
    if (screen.orientation) page.listen(screen.orientation, 'change', resize);
    // The safe area can change without the viewport, when the browser's bars come and go.
    const observer = new ResizeObserver(resize);
    observer.observe(document.getElementById('safe-area'), {box: 'border-box'});
    page.listeners.push(function() { observer.disconnect(); });

    const visibility = function(event) {
      const isVisible = event.type === 'pageshow' || (event.type !== 'pagehide' && document.visibilityState === 'visible');
      Module['_zuvelo_visible'](session, isVisible ? 1 : 0);
    };
    page.listen(document, 'visibilitychange', visibility);
    page.listen(window, 'pagehide', visibility);
    page.listen(window, 'pageshow', visibility);

    document.body.classList.add('running');
  },

  web_closed__deps: ['$page'],
  web_closed: function() {
    page.listeners.forEach(function(stop) { stop(); });
    page.listeners = [];
    page.session = 0;
    Module['showMessage']('Zuvelo Collection has closed. You can close this page now.');
  },

  web_failed__deps: ['$page'],
  web_failed: function(reason, length) {
    Module['onAbort'](page.text(reason, length));
  },

  web_schedule__deps: ['$page'],
  web_schedule: function(wantsFrame, delay) {
    if (page.timer) clearTimeout(page.timer);
    page.timer = 0;
    if (!wantsFrame && page.frame) cancelAnimationFrame(page.frame);
    if (!wantsFrame) page.frame = 0;
    if (wantsFrame && !page.frame) {
      page.frame = requestAnimationFrame(function() {
        page.frame = 0;
        if (page.session) Module['_zuvelo_frame'](page.session);
      });
    }
    if (!wantsFrame && delay >= 0) {
      page.timer = setTimeout(function() {
        page.timer = 0;
        if (page.session) Module['_zuvelo_wake'](page.session);
      }, delay);
    }
  },

  // Drawing

  web_canvas_begin__deps: ['$page'],
  web_canvas_begin: function(width, height) {
    const canvas = page.canvas;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      page.clipped = false;
    }
    const context = page.context;
    if (page.clipped) context.restore();
    page.clipped = false;
    context.imageSmoothingQuality = 'high';
    context.globalAlpha = 1;
    context.fillStyle = '#000';
    context.fillRect(0, 0, width, height);
  },

  web_canvas_clip__deps: ['$page'],
  web_canvas_clip: function(left, top, right, bottom) {
    const context = page.context;
    if (page.clipped) context.restore();
    context.save();
    context.beginPath();
    context.rect(left, top, Math.max(0, right - left), Math.max(0, bottom - top));
    context.clip();
    page.clipped = true;
  },

  // The stroke lies just inside the box, and the fill ends under its middle.
  web_canvas_rect__deps: ['$page'],
  web_canvas_rect: function(left, top, right, bottom, fill, alpha, radius, border, stroke) {
    const context = page.context;
    const inset = border / 2;
    const width = right - left - border;
    const height = bottom - top - border;
    if (width <= 0 || height <= 0) return;
    const corner = Math.min(Math.max(0, radius - inset), width / 2, height / 2);
    context.globalAlpha = alpha;
    context.beginPath();
    if (corner > 0) context.roundRect(left + inset, top + inset, width, height, corner);
    else context.rect(left + inset, top + inset, width, height);
    context.fillStyle = page.colour(fill);
    context.fill();
    if (border > 0) {
      context.lineWidth = border;
      context.strokeStyle = page.colour(stroke);
      context.stroke();
    }
  },

  web_canvas_image__deps: ['$page'],
  web_canvas_image: function(file, fileLength, left, top, width, height, tint, alpha, quarterTurns, frame,
                             frameCount) {
    const entry = page.image(page.text(file, fileLength));
    if (!entry) return;
    const source = page.tinted(entry, tint);
    const context = page.context;
    const stripHeight = source.height / Math.max(1, frameCount);
    context.globalAlpha = alpha;
    const turns = ((quarterTurns % 4) + 4) % 4;
    if (turns === 0) {
      context.drawImage(source, 0, frame * stripHeight, source.width, stripHeight, left, top, width, height);
      return;
    }
    const isSideways = turns % 2 === 1;
    const drawnWidth = isSideways ? height : width;
    const drawnHeight = isSideways ? width : height;
    context.save();
    context.translate(left + width / 2, top + height / 2);
    context.rotate(turns * Math.PI / 2);
    context.drawImage(source, 0, frame * stripHeight, source.width, stripHeight, -drawnWidth / 2, -drawnHeight / 2,
                      drawnWidth, drawnHeight);
    context.restore();
  },

  web_canvas_text__deps: ['$page'],
  web_canvas_text: function(font, fontLength, text, textLength, x, baseline, em, fill, alpha) {
    const context = page.context;
    page.setFont(context, page.text(font, fontLength), em);
    context.globalAlpha = alpha;
    context.fillStyle = page.colour(fill);
    context.fillText(page.text(text, textLength), x, baseline);
  },

  // Measured large, where the canvas's rounding to whole pixels is lost in the size.
  web_text_width__deps: ['$page'],
  web_text_width: function(font, fontLength, text, textLength) {
    const size = 1000;
    page.setFont(page.measurer, page.text(font, fontLength), size);
    return page.measurer.measureText(page.text(text, textLength)).width / size;
  },

  web_cap_height__deps: ['$page'],
  web_cap_height: function(font, fontLength) {
    const size = 1000;
    page.setFont(page.measurer, page.text(font, fontLength), size);
    return page.measurer.measureText('H').actualBoundingBoxAscent / size;
  },

  web_image_bytes__deps: ['$page'],
  web_image_bytes: function() {
    return page.imageBytes;
  },

  // The documents' store

  web_store_put__deps: ['$page'],
  web_store_put: function(name, nameLength, bytes, length, mustFlush) {
    page.change(page.text(name, nameLength), HEAPU8.slice(bytes, bytes + length), mustFlush !== 0);
  },

  web_store_delete__deps: ['$page'],
  web_store_delete: function(name, nameLength) {
    page.change(page.text(name, nameLength), null, false);
  },

  // Sound, network and the device

  web_play__deps: ['$page', '$FS'],
  web_play: function(file, fileLength) {
    const audio = page.audio;
    if (!audio.context) return;
    const path = page.text(file, fileLength);
    let sound = audio.sounds.get(path);
    if (!sound) {
      try {
        const bytes = FS.readFile(page.resources + path);
        sound = audio.context.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length));
      } catch (error) {
        sound = Promise.reject(error);
      }
      sound.catch(function() { console.warn('The sound ' + path + ' cannot be played'); });
      audio.sounds.set(path, sound);
    }
    sound.then(function(buffer) {
      const source = audio.context.createBufferSource();
      source.buffer = buffer;
      source.connect(audio.gain);
      source.start();
    }, function() {});
  },

  web_set_volume__deps: ['$page'],
  web_set_volume: function(volume) {
    page.audio.volume = volume;
    if (page.audio.gain) page.audio.gain.gain.value = volume;
  },

  web_is_online: function() {
    return navigator.onLine ? 1 : 0;
  },

  web_post__deps: ['$page'],
  web_post: function(request, url, urlLength, headers, headersLength, body, bodyLength) {
    const answer = function(status) {
      if (page.session) Module['_zuvelo_answer'](page.session, request, status);
    };
    fetch(page.text(url, urlLength), {
      method: 'POST',
      headers: JSON.parse(page.text(headers, headersLength)),
      body: HEAPU8.slice(body, body + bodyLength),
    }).then(function(response) { answer(response.status); }, function() { answer(-1); });
  },

  web_log__deps: ['$page'],
  web_log: function(line, length) {
    console.log(page.text(line, length));
  },

  web_open_url__deps: ['$page'],
  web_open_url: function(url, length) {
    window.open(page.text(url, length), '_blank', 'noopener,noreferrer');
  },

  web_show_cursor__deps: ['$page'],
  web_show_cursor: function() {
    page.canvas.style.cursor = 'default';
  },
});
