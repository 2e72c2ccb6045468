// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Before the program starts: the service worker that keeps the site for use without a network, where the page is
// served so that it may have one (https, or http from this machine).
if ('serviceWorker' in navigator && window.isSecureContext)
  navigator.serviceWorker.register('sw.js').catch(function() {});

// The page shows its window first: the program takes it over once the page is parsed and its first frame painted, not
// before, so that starting it does not hold that frame up; it compiles meanwhile.
var orvaGemalt = false;
(function() {
  function nachDemBild() {
    requestAnimationFrame(function() {
      var kanal = new MessageChannel();
      kanal.port1.onmessage = function() {
        orvaGemalt = true;
        if (Module['orvaWeiter']) Module['orvaWeiter']();
      };
      kanal.port2.postMessage(0);
    });
  }
  if (document.readyState === 'loading')
    document.addEventListener('DOMContentLoaded', nachDemBild);
  else
    nachDemBild();
})();
Module['preRun'] = [function() {
  if (orvaGemalt) return;
  addRunDependency('orva-bild');
  Module['orvaWeiter'] = function() { removeRunDependency('orva-bild'); };
}];

// The page's start.js says that the program stopped.
function orvaHaelt() {
  if (typeof orvaAngehalten === 'function') orvaAngehalten();
}
Module['onAbort'] = orvaHaelt;
// A module whose request fails outright (no answer at all) ends in a promise rejected outside the runtime, which
// never aborts: while the loading note stands, any such rejection means the program did not come.
window.addEventListener('unhandledrejection', function() {
  var laden = document.getElementById('laden');
  if (laden && !laden.hasAttribute('role')) orvaHaelt();
});

