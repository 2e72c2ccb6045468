// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Runs before the page's window is parsed, so that nothing done in it is lost while the program loads: every click,
// key and paste in the window the page came with, before the program has taken it over, is held back from the
// browser and kept, then given to the program in order as if it came then (dom.js, orva_dom_bereit). A key's or a
// click's own effect that the program leaves to the browser is done here as the browser would: Tab and Shift+Tab to
// the next control by its tab index, a character typed, Backspace, Delete, Home, End and the arrows across in a
// field, Return and Space on a button. The pointer moves the focus meanwhile; those moves are given again.
var orvaFrueheEingabe = (function() {
  var liste = [];
  // Held until the program has had all that was held; not what is given to it here.
  var halten = true;
  var gebend = false;
  var gezeigt = false;
  var ereignisse = {
    // The focus the pointer gave; the page's autofocus is the program's first focus, which it sets itself.
    pointerdown: function() { gezeigt = true; },
    focusin: function(e) {
      if (gezeigt) liste.push({art: 'fokus', ziel: e.target});
      gezeigt = false;
    },
    // A click into a field has put the caret where it fell; the program, taking the field over, puts it back.
    click: function(e) {
      var f = feld(e.target);
      liste.push({art: 'klick', ziel: e.target, auswahl: f ? [e.target.selectionStart, e.target.selectionEnd] : null});
      return true;
    },
    keydown: function(e) {
      liste.push({art: 'taste', key: e.key, code: e.code, shiftKey: e.shiftKey, ctrlKey: e.ctrlKey, altKey: e.altKey,
                  metaKey: e.metaKey});
      return true;
    },
    keyup: function() { return true; },
    paste: function(e) {
      liste.push({art: 'einfuegen', text: e.clipboardData ? e.clipboardData.getData('text/plain') : ''});
      return true;
    },
    beforeinput: function() { return true; },
  };
  Object.keys(ereignisse).forEach(function(typ) {
    document.addEventListener(typ, function(e) {
      if (!halten || gebend || !e.target.closest || !e.target.closest('#fenster')) return;
      if (ereignisse[typ](e) && e.cancelable) e.preventDefault();
    }, true);
  });

  function feld(element) { return element && element.localName === 'input' && element.type === 'text'; }
  function bearbeite(element, art, text, von, bis) {
    var vorher = new InputEvent('beforeinput', {inputType: art, data: text, bubbles: true, cancelable: true});
    if (!element.dispatchEvent(vorher)) return;
    element.setRangeText(text, von, bis, 'end');
    element.dispatchEvent(new InputEvent('input', {inputType: art, data: text, bubbles: true}));
  }
  function loesche(element, rueckwaerts) {
    var von = element.selectionStart, bis = element.selectionEnd;
    if (von === bis) {
      if (rueckwaerts) von = Math.max(0, von - 1); else bis = Math.min(element.value.length, bis + 1);
    }
    if (von !== bis) bearbeite(element, rueckwaerts ? 'deleteContentBackward' : 'deleteContentForward', '', von, bis);
  }
  function bewege(element, taste) {
    var von = element.selectionStart, bis = element.selectionEnd, ende = element.value.length;
    var ziel = {Home: 0, End: ende, ArrowLeft: von === bis ? Math.max(0, von - 1) : von,
                ArrowRight: von === bis ? Math.min(ende, bis + 1) : bis}[taste];
    element.setSelectionRange(ziel, ziel);
  }
  function tabstopp(element, zurueck) {
    var stopps = Array.prototype.filter.call(document.querySelectorAll('#fenster [tabindex]'), function(e) {
      return e.tabIndex > 0 && !e.disabled && e.getClientRects().length > 0;
    }).sort(function(a, b) { return a.tabIndex - b.tabIndex; });
    var hier = stopps.indexOf(element);
    var ziel = stopps[hier < 0 ? 0 : hier + (zurueck ? -1 : 1)];
    if (ziel) ziel.focus();
  }
  function tippe(eintrag) {
    var element = document.activeElement || document.body;
    var ereignis = new KeyboardEvent('keydown', {key: eintrag.key, code: eintrag.code, shiftKey: eintrag.shiftKey,
                                                 ctrlKey: eintrag.ctrlKey, altKey: eintrag.altKey,
                                                 metaKey: eintrag.metaKey, bubbles: true, cancelable: true});
    if (!element.dispatchEvent(ereignis)) return;
    var mit = eintrag.ctrlKey || eintrag.altKey || eintrag.metaKey;
    if (eintrag.key === 'Tab' && !mit) tabstopp(element, eintrag.shiftKey);
    else if (feld(element) && !mit && Array.from(eintrag.key).length === 1)
      bearbeite(element, 'insertText', eintrag.key, element.selectionStart, element.selectionEnd);
    else if (feld(element) && !mit && (eintrag.key === 'Backspace' || eintrag.key === 'Delete'))
      loesche(element, eintrag.key === 'Backspace');
    else if (feld(element) && !mit && !eintrag.shiftKey && /^(Home|End|ArrowLeft|ArrowRight)$/.test(eintrag.key))
      bewege(element, eintrag.key);
    else if ((eintrag.key === 'Enter' || eintrag.key === ' ') && element.localName === 'button') element.click();
    else if (eintrag.key === ' ' && element.type === 'radio') element.click();
  }
  function gib(dom) {
    var meldung = document.getElementById('meldung');
    while (liste.length) {
      // A message box that the input opened takes what follows; once the input has closed it, the rest waits until
      // the handler that showed it has gone on.
      if (dom.wartet && !meldung.open) {
        meldung.addEventListener('close', function() {
          setTimeout(function() { gib(dom); }, 0);
        }, {once: true});
        return;
      }
      gebend = true;
      try {
        gibEin(dom, liste.shift());
      } finally {
        gebend = false;
      }
    }
    halten = false;
  }
  function gibEin(dom, eintrag) {
    dom.zeiger = eintrag.art === 'klick' || eintrag.art === 'fokus';
    if (eintrag.art === 'fokus') {
      if (eintrag.ziel.isConnected && !dom.wartet && document.activeElement !== eintrag.ziel) eintrag.ziel.focus();
    } else if (eintrag.art === 'klick') {
      if (eintrag.auswahl) eintrag.ziel.setSelectionRange(eintrag.auswahl[0], eintrag.auswahl[1]);
      if (eintrag.ziel.isConnected) eintrag.ziel.click();
    } else if (eintrag.art === 'taste') {
      tippe(eintrag);
    } else if (feld(document.activeElement)) {
      var element = document.activeElement;
      bearbeite(element, 'insertFromPaste', eintrag.text, element.selectionStart, element.selectionEnd);
    }
  }
  return {
    // The program stands: what was held, and what comes until it has had that, is given to it from the next task.
    bereit: function(dom) { setTimeout(function() { gib(dom); }, 0); },
  };
})();

// The program comes once the page's first frame with its window is painted: fetched meanwhile (the page preloads
// orva.js), it would otherwise run before that frame and hold it up.
(function() {
  function lade() {
    // The frame is painted once its animation callbacks are done: the program comes in a task after it.
    requestAnimationFrame(function() {
      setTimeout(function() {
        var programm = document.createElement('script');
        programm.src = 'orva.js';
        document.head.appendChild(programm);
      }, 0);
    });
  }
  if (document.readyState === 'loading')
    document.addEventListener('DOMContentLoaded', lade);
  else
    lade();
})();

// A program that cannot start (a file of the site missing or unreadable, the server gone while it loads) or stops on
// a fault says so on the page, in place of the note that it is loading, and shows no window that would answer wrongly.
function orvaAngehalten() {
  var laden = document.getElementById('laden');
  var text = 'ORVA konnte nicht geladen werden. Bitte die Seite neu laden.';
  if (!laden) {
    laden = document.createElement('p');
    laden.id = 'laden';
    document.getElementById('orva').prepend(laden);
    text = 'ORVA wurde wegen eines Fehlers angehalten. Bitte die Seite neu laden.';
  }
  // The window the page came with goes too: nothing in it would answer.
  var fenster = document.getElementById('fenster');
  if (fenster) {
    fenster.hidden = true;
    fenster.replaceChildren();
  }
  laden.textContent = text;
  laden.setAttribute('role', 'alert');
}
// orva.js that does not come (missing, or refused as a script) leaves no program to say so.
window.addEventListener('error', function(e) {
  if (e.target && e.target.localName === 'script' && /\/orva\.js$/.test(e.target.src)) orvaAngehalten();
}, true);
