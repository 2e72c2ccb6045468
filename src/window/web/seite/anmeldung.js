// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Before the program starts: the service worker that keeps the site for use without a network, where the page is
// served so that it may have one (https, or http from this machine).
if ('serviceWorker' in navigator && window.isSecureContext)
  navigator.serviceWorker.register('sw.js').catch(function() {});
