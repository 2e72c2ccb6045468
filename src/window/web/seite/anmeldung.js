// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Before the program starts: the service worker that keeps the site for use without a network, where the page is
// served so that it may have one (https, or http from this machine).
if ('serviceWorker' in navigator && window.isSecureContext)
  navigator.serviceWorker.register('sw.js').catch(function() {});

// The page's start.js, which loaded the program, says that it stopped.
Module['onAbort'] = orvaAngehalten;
// A module whose request fails outright (no answer at all) ends in a promise rejected outside the runtime, which
// never aborts: while the loading note stands, any such rejection means the program did not come.
window.addEventListener('unhandledrejection', function() {
  var laden = document.getElementById('laden');
  if (laden && !laden.hasAttribute('role')) orvaAngehalten();
});

