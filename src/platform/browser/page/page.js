// The page around the app: it shows the loading and its progress, and says so in words when the app
// cannot start or has closed. The app itself is in zuvelo.js.
'use strict';

(function() {
  const status = document.getElementById('status');
  const progress = document.getElementById('progress');
  let hasFailed = false;

  const fail = function(reason) {
    if (hasFailed) return;
    hasFailed = true;
    document.body.classList.remove('running');
    document.body.classList.add('failed');
    status.textContent = 'Zuvelo Collection could not be loaded. Check the connection, then reload the page.';
    if (reason) console.warn('Loading stopped: ' + reason);
  };

  // A script that cannot be fetched, or one that fails, shows as an error of the page while it loads.
  const onLoadError = function(event) {
    const isScript = event instanceof ErrorEvent || (event.target && event.target.tagName === 'SCRIPT');
    if (isScript && !document.body.classList.contains('running')) fail(event.message || 'a file did not arrive');
  };
  window.addEventListener('error', onLoadError, true);

  window.Module = {
    // The resource package reports its download as "(received/total)".
    setStatus: function(text) {
      const counts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (counts) progress.style.width = Math.min(100, 100 * counts[1] / counts[2]) + '%';
      if (!text) progress.style.width = '100%';
    },
    onAbort: function(reason) {
      fail(String(reason));
    },
    showMessage: function(text) {
      const message = document.getElementById('message');
      message.textContent = text;
      message.hidden = false;
    },
    print: function(text) {
      console.log(text);
    },
    printErr: function(text) {
      console.warn(text);
    },
  };
})();
