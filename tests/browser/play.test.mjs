// Plays the site in Chromium as a touch phone, move for move beside the same app on the headless platform,
// and holds each screen against the one that the desktop's drawing code makes of it.
//
// `node --test play.test.mjs` expects the site in build/web/site and zuvelo-drive in build/release/bin.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {after, before, test} from 'node:test';
import {fileURLToPath} from 'node:url';
import {gzipSync} from 'node:zlib';

import {chromium} from 'playwright-core';

import {centre, Drive} from './drive.mjs';
import {serve} from './serve.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const site = join(root, 'build', 'web', 'site');
const driveProgram = join(root, 'build', 'release', 'bin', 'zuvelo-drive');
const shots = join(root, 'build', 'web', 'shots');
const folder = '/some/folder/zuvelo/';

const phone = {width: 390, height: 844, ratio: 3};
// Of the turned phone, in CSS pixels.
const landscapeInsets = {top: 0, left: 47, bottom: 21, right: 47};
// How far a screen may stray from the desktop's on average, in levels of 255, where fonts differ in their
// edges. A screen out of place, or without its pictures, is off by several times as much.
const tolerance = 2;

// Pixels per content unit of a screen, as the engine fits its 480 by 800 units into it.
function letterbox(width, height) {
  return Math.min(Math.min(width, height) / 480, Math.max(width, height) / 800);
}

// Where a point of the portrait phone's content lies on its page.
function pointOn(point) {
  const scale = letterbox(phone.width * phone.ratio, phone.height * phone.ratio) / phone.ratio;
  return {x: point.x * scale, y: point.y * scale};
}

function findChromium() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], {encoding: 'utf8'}).trim();
    } catch {
      // Not under this name.
    }
  }
  throw new Error('There is no Chromium on the PATH');
}

// The browser and the headless app, moved alike.
class Pair {
  constructor(page, cdp, drive) {
    this.page = page;
    this.cdp = cdp;
    this.drive = drive;
    this.viewport = {width: phone.width, height: phone.height};
  }

  // From content units to the page's CSS pixels.
  css(point) {
    const {width, height} = this.viewport;
    const scale = letterbox(width * phone.ratio, height * phone.ratio) / phone.ratio;
    return {x: point.x * scale, y: point.y * scale};
  }

  async wait(ms) {
    await Promise.all([this.page.waitForTimeout(ms), this.drive.send(`wait ${ms}`)]);
  }

  async tap(point, settle = 600) {
    const at = this.css(point);
    await this.page.touchscreen.tap(at.x, at.y);
    await this.drive.send(`tap ${point.x} ${point.y}`);
    await this.wait(settle);
  }

  async touch(type, point) {
    const at = this.css(point);
    const touchPoints = type === 'touchEnd' ? [] : [{x: at.x, y: at.y, id: 1}];
    await this.cdp.send('Input.dispatchTouchEvent', {type, touchPoints});
    const command = {touchStart: 'down', touchMove: 'move', touchEnd: 'up'}[type];
    await this.drive.send(`${command} ${point.x} ${point.y}`);
  }

  async longPress(point) {
    await this.touch('touchStart', point);
    await this.wait(1500);
    await this.touch('touchEnd', point);
    await this.wait(600);
  }

  // Slowly, and held still at the end, so that the list does not fly on.
  async drag(from, to, steps = 6) {
    await this.touch('touchStart', from);
    for (let step = 1; step <= steps; ++step) {
      await this.wait(40);
      await this.touch('touchMove', {x: from.x + (to.x - from.x) * step / steps, y: from.y + (to.y - from.y) * step / steps});
    }
    await this.wait(300);
    await this.touch('touchEnd', to);
    await this.wait(1000);
  }

  async key(name) {
    await this.page.keyboard.press(name);
    await this.drive.send(`key ${name.toLowerCase()}`);
    await this.wait(800);
  }

  // The browser's screen against the desktop's drawing of the same, over all of it or over a box of content
  // units. Both pictures are kept, for a person to look at.
  async difference(name, box) {
    mkdirSync(shots, {recursive: true});
    const desktop = join(shots, `${name}-desktop.png`);
    await this.drive.send(`shot ${desktop}`);
    await this.page.screenshot({path: join(shots, `${name}-browser.png`)});
    const scale = letterbox(this.viewport.width * phone.ratio, this.viewport.height * phone.ratio);
    const area = box && box.map((value) => Math.round(value * scale));
    return this.page.evaluate(async ({picture, area}) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + picture;
      await image.decode();
      const screen = document.getElementById('screen');
      const [left, top, right, bottom] = area || [0, 0, screen.width, screen.height];
      const pixels = (source) => {
        const canvas = new OffscreenCanvas(screen.width, screen.height);
        const context = canvas.getContext('2d');
        context.drawImage(source, 0, 0);
        return context.getImageData(left, top, right - left, bottom - top).data;
      };
      const drawn = pixels(screen);
      const wanted = pixels(image);
      let sum = 0;
      for (let index = 0; index < drawn.length; index += 4) {
        for (let channel = 0; channel < 3; ++channel) sum += Math.abs(drawn[index + channel] - wanted[index + channel]);
      }
      return sum / (drawn.length / 4 * 3);
    }, {picture: readFileSync(desktop).toString('base64'), area});
  }

  async expectAlike(name, box) {
    const difference = await this.difference(name, box);
    console.log(`${name}: ${difference.toFixed(2)} levels from the desktop's`);
    assert.ok(difference < tolerance, `the browser's ${name} differs from the desktop's by ${difference.toFixed(2)}`);
  }

  async turn(width, height, insets) {
    this.viewport = {width, height};
    await this.page.setViewportSize({width, height});
    await this.cdp.send('Emulation.setSafeAreaInsetsOverride', {insets});
  }
}

// The page's stored documents, as text by name.
function storedFiles(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('zuvelo-documents');
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const files = request.result.transaction('files').objectStore('files');
      const names = files.getAllKeys();
      const contents = files.getAll();
      contents.onsuccess = () => {
        const decoder = new TextDecoder();
        const found = {};
        names.result.forEach((name, index) => { found[name] = decoder.decode(contents.result[index]); });
        request.result.close();
        resolve(found);
      };
    };
  }));
}

function puzzleRecord(type, id) {
  const records = JSON.parse(readFileSync(join(root, 'resources', 'data', `puzzles_${type}.json`), 'utf8'));
  return records.find((record) => record.pzl_id === id);
}

// The open puzzle's save file: its name, its id and its cells.
async function savedGame(page, type) {
  const files = await storedFiles(page);
  const name = Object.keys(files).find((file) => new RegExp(`^game_${type}_\\d{4}\\.json$`).test(file));
  if (!name) return null;
  return {name, id: Number(name.slice(`game_${type}_`.length, -'.json'.length)), cells: JSON.parse(files[name]).step};
}

let server;
let browser;
let documents;
const problems = [];

before(async () => {
  server = await serve(site, {folder});
  const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
  browser = await chromium.launch({executablePath: findChromium(), args});
  documents = mkdtempSync(join(tmpdir(), 'zuvelo-browser-'));
});

after(async () => {
  await browser?.close();
  server?.close();
  if (documents) rmSync(documents, {recursive: true, force: true});
});

test('a phone plays the site from the start screen to a solved puzzle, and on', async () => {
  const context = await browser.newContext({
    viewport: {width: phone.width, height: phone.height}, deviceScaleFactor: phone.ratio, isMobile: true,
    hasTouch: true, locale: 'en-GB',
  });
  const page = await context.newPage();
  page.on('console', (message) => { if (message.type() === 'error') problems.push(message.text()); });
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('requestfailed', (request) => problems.push(`${request.url()} did not arrive`));
  page.on('request', (request) => {
    if (!request.url().startsWith(`http://127.0.0.1:${server.address().port}${folder}`)) problems.push(`asked ${request.url()}`);
  });
  // Counts the frames that the page asks for.
  await page.addInitScript(() => {
    const request = window.requestAnimationFrame.bind(window);
    window.framesAsked = 0;
    window.requestAnimationFrame = (callback) => { ++window.framesAsked; return request(callback); };
  });
  const cdp = await context.newCDPSession(page);
  const address = `http://127.0.0.1:${server.address().port}${folder}`;
  const load = async () => {
    await page.waitForSelector('body.running', {timeout: 30000});
    await page.waitForTimeout(3500);
  };

  await page.goto(address);
  await load();
  // The headless app starts on the files that the page made on its first start, its play orders among them.
  for (const [name, content] of Object.entries(await storedFiles(page))) writeFileSync(join(documents, name), content);
  let drive = new Drive(driveProgram, documents);
  const pair = new Pair(page, cdp, drive);
  await drive.send('wait 3500');
  await pair.expectAlike('start');
  const framesBefore = await page.evaluate(() => window.framesAsked);
  await page.waitForTimeout(1500);
  assert.equal(await page.evaluate(() => window.framesAsked), framesBefore, 'a still screen draws no frames');

  // The first puzzle of Zeros & Ones that the list shows once it has been dragged up.
  await pair.tap(await drive.find('Zeros & Ones'), 1500);
  await pair.expectAlike('list');
  const undragged = {picture: await page.screenshot(), entry: await drive.find('Play', {top: 200})};
  await pair.drag({x: 240, y: 800}, {x: 240, y: 500});
  await pair.expectAlike('list-dragged');
  const entry = await drive.find('Play', {top: 200});
  assert.notEqual(entry.y, undragged.entry.y, 'the drag moved the list');
  assert.notDeepEqual(await page.screenshot(), undragged.picture, 'the drag moved the page\'s list');
  await pair.tap(entry, 1500);
  const opened = await savedGame(page, 'zvb');
  assert.ok(opened, 'the puzzle was opened');
  assert.ok(readFileSync(join(documents, opened.name)), 'both opened the same puzzle');
  const closeHelp = async () => {
    const objects = await drive.objects();
    const close = objects.find((object) => object.image === 'images/btn_close.png');
    if (close) await pair.tap(centre(close.box), 800);
  };
  await closeHelp();
  await pair.expectAlike('puzzle');

  // All but the last three cells, tap by tap, as the save file shows them.
  const record = puzzleRecord('zvb', opened.id);
  const solution = record.grid_solution.split(',');
  const boxes = await drive.cells(record.boxes);
  const history = [(await savedGame(page, 'zvb')).cells];
  const solve = async (cellsLeft) => {
    const todo = solution.map((code, cell) => cell).filter((cell) => history.at(-1)[cell] !== solution[cell]);
    for (const cell of todo.slice(0, todo.length - cellsLeft)) {
      for (let tap = 0; tap < 4 && history.at(-1)[cell] !== solution[cell]; ++tap) {
        await pair.tap(centre(boxes[cell]), 150);
        const game = await savedGame(page, 'zvb');
        if (!game) return;
        history.push(game.cells);
      }
    }
  };
  await solve(3);
  assert.deepEqual(JSON.parse(readFileSync(join(documents, opened.name), 'utf8')).step, history.at(-1),
                   'the headless app made the same moves');

  // A reload at once after the last move keeps the cells and the moves to undo. The headless app starts
  // again on its own files.
  await page.reload();
  await drive.close();
  drive = pair.drive = new Drive(driveProgram, documents);
  await load();
  await drive.send('wait 3500');
  assert.deepEqual((await savedGame(page, 'zvb')).cells, history.at(-1), 'the reload kept the cells');
  await pair.tap(await drive.find('Zeros & Ones'), 1500);
  await pair.expectAlike('list-reloaded');
  await pair.tap(await drive.find('Continue'), 1500);
  await pair.expectAlike('welcome-back');
  await pair.tap(await drive.find('Resume'), 800);
  await pair.expectAlike('puzzle-reloaded');
  await pair.tap(await drive.find('btn_prev_step_zvb.png'));
  assert.deepEqual((await savedGame(page, 'zvb')).cells, history.at(-2), 'the last move was undone');
  await pair.tap(await drive.find('btn_next_step_zvb.png'));
  assert.deepEqual((await savedGame(page, 'zvb')).cells, history.at(-1), 'and done again');

  await solve(0);
  await pair.wait(2500);
  assert.equal(await savedGame(page, 'zvb'), null, 'the solved puzzle has no save file');
  // The two clocks have run at their own speeds, so their times are left out.
  const clock = (await drive.objects()).find((object) => /^\d\d:\d\d:\d\d$/.test(object.text || ''));
  assert.ok(clock, 'the solved popup shows the time');
  await pair.expectAlike('solved', [0, 0, 480, clock.box[1]]);
  await pair.expectAlike('solved-below', [0, clock.box[3], 480, 1038]);

  // Escape goes back, screen by screen, to the start.
  for (let presses = 0; presses < 4 && !(await drive.objects()).some((object) => object.text === 'Pipework'); ++presses) {
    await pair.key('Escape');
  }
  await pair.tap(await drive.find('Pipework'), 1500);
  await pair.tap(await drive.find('Play', {top: 150}), 1500);
  await closeHelp();
  const pipes = await savedGame(page, 'zvnet');
  assert.ok(pipes, 'a Pipework puzzle was opened');
  const pipeRecord = puzzleRecord('zvnet', pipes.id);
  const pipeCells = await drive.cells(pipeRecord.boxes);
  await pair.longPress(centre(pipeCells[0]));
  await pair.expectAlike('locked', pipeCells[0]);
  const corner = await page.evaluate(({x, y}) => {
    const canvas = new OffscreenCanvas(1, 1);
    const context = canvas.getContext('2d');
    context.drawImage(document.getElementById('screen'), -x, -y);
    return Array.from(context.getImageData(0, 0, 1, 1).data.slice(0, 3));
  }, {x: Math.round(pipeCells[0][0] * 2.4375) + 6, y: Math.round(pipeCells[0][1] * 2.4375) + 6});
  assert.ok(corner.every((value) => Math.abs(value - 128) < 24), `the held piece is locked (${corner})`);
  await pair.expectAlike('pipework');

  // Turned, with the insets of a phone on its side. The headless app starts on its side.
  await pair.turn(phone.height, phone.width, landscapeInsets);
  await page.waitForTimeout(1500);
  await drive.close();
  const units = letterbox(phone.height * phone.ratio, phone.width * phone.ratio) / phone.ratio;
  const insets = [landscapeInsets.top, landscapeInsets.left, landscapeInsets.bottom, landscapeInsets.right]
    .map((inset) => inset / units);
  drive = pair.drive = new Drive(driveProgram, documents, {size: `${phone.height * phone.ratio}x${phone.width * phone.ratio}`, insets});
  await drive.send('wait 3500');
  await drive.send(`tap ${Object.values(await drive.find('Pipework')).join(' ')}`);
  await drive.send('wait 1500');
  await drive.send(`tap ${Object.values(await drive.find('Continue')).join(' ')}`);
  await drive.send('wait 1500');
  await drive.send(`tap ${Object.values(await drive.find('Resume')).join(' ')}`);
  await drive.send('wait 800');
  await pair.expectAlike('turned');
  const turnedCells = await drive.cells(pipeRecord.boxes);
  await pair.tap(centre(turnedCells[pipeRecord.boxes + 1]), 800);
  await pair.expectAlike('turned-tapped');
  await drive.close();

  // The page draws the quit prompt itself. Its "Yes" is the right one of its two light grey buttons.
  for (let presses = 0; presses < 3 && !(await page.isVisible('#message')); ++presses) {
    await page.keyboard.press('Escape');
    await page.waitForTimeout(800);
    const yes = await page.evaluate(() => {
      const screen = document.getElementById('screen');
      const context = new OffscreenCanvas(screen.width, screen.height).getContext('2d');
      context.drawImage(screen, 0, 0);
      const pixels = context.getImageData(0, 0, screen.width, screen.height).data;
      const found = {left: Infinity, right: -Infinity, top: Infinity, bottom: -Infinity};
      for (let y = 0; y < screen.height; y += 2) {
        for (let x = screen.width / 2; x < screen.width; x += 2) {
          const at = (y * screen.width + x) * 4;
          if (pixels[at] !== 226 || pixels[at + 1] !== 238 || pixels[at + 2] !== 238) continue;
          Object.assign(found, {left: Math.min(found.left, x), right: Math.max(found.right, x),
                                top: Math.min(found.top, y), bottom: Math.max(found.bottom, y)});
        }
      }
      const ratio = window.devicePixelRatio;
      return found.right < 0 ? null : {x: (found.left + found.right) / 2 / ratio, y: (found.top + found.bottom) / 2 / ratio};
    });
    if (yes) await page.touchscreen.tap(yes.x, yes.y);
    await page.waitForTimeout(800);
  }
  assert.match(await page.textContent('#message'), /can close this page/, 'the page says that it can be closed');

  assert.deepEqual(problems, [], 'the console shows no error');
  await context.close();
});

test('without a store the app runs from memory, and a failed load says so', async () => {
  const context = await browser.newContext({viewport: {width: phone.width, height: phone.height},
                                            deviceScaleFactor: phone.ratio, isMobile: true, hasTouch: true});
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.addInitScript(() => {
    IDBFactory.prototype.open = () => { throw new DOMException('refused', 'SecurityError'); };
  });
  const address = `http://127.0.0.1:${server.address().port}${folder}`;
  await page.goto(address);
  await page.waitForSelector('body.running', {timeout: 30000});
  await page.waitForTimeout(3000);
  // A mouse opens a list as a finger does, and its wheel moves the list.
  const tile = pointOn({x: 90, y: 233});
  await page.mouse.click(tile.x, tile.y);
  await page.waitForTimeout(1500);
  const list = await page.screenshot();
  await page.mouse.move(phone.width / 2, phone.height * 0.7);
  await page.mouse.wheel(0, 300);
  await page.waitForTimeout(1500);
  assert.notDeepEqual(await page.screenshot(), list, 'the wheel moved the list');
  assert.deepEqual(errors, []);

  await page.route('**/zuvelo.data', (route) => route.abort());
  await page.reload();
  await page.waitForSelector('body.failed', {timeout: 30000});
  assert.match(await page.textContent('#status'), /could not be loaded/);
  assert.equal(await page.isVisible('#loading'), true);
  await context.close();
});

test('the whole site is at most 3 MB gzipped', () => {
  const sizes = readdirSync(site).map((file) => gzipSync(readFileSync(join(site, file)), {level: 9}).length);
  const total = sizes.reduce((sum, size) => sum + size, 0);
  console.log(`The site is ${(total / 1e6).toFixed(2)} MB gzipped`);
  assert.ok(total <= 3e6, `${total} bytes`);
});
