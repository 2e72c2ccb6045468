// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// The page as the binding sees it (window/web/Dom.h): elements by number, texts set as text, never as HTML, and the
// page's events handed to the binding one at a time. Everything else the binding decides in C++.
mergeInto(LibraryManager.library, {
  $OrvaDom__deps: ['$stringToNewUTF8'],
  $OrvaDom: {
    knoten: [null],
    // The window the page came with, as the program would build it (orva-web-vorbild): its elements by the number
    // of the element the binding makes, taken over in that order instead of made anew.
    vorbild: [],
    gemacht: 0,
    // The event being delivered, innermost last; the binding asks it for its details while it runs.
    ereignisse: [],
    // Set while a message box waits: the window takes no event meanwhile.
    wartet: false,
    // Whether the last input was a pointer's (mouse, pen, touch) rather than a key's.
    zeiger: false,
    leinwand: null,
    neu: function(element) {
      OrvaDom.knoten.push(element);
      return OrvaDom.knoten.length - 1;
    },
    text: function(zeiger) { return zeiger ? UTF8ToString(zeiger) : null; },
    zurueck: function(text) { return stringToNewUTF8(text == null ? '' : String(text)); },
    melde: function(knoten, art, ereignis) {
      if (OrvaDom.wartet) {
        if (ereignis.cancelable) ereignis.preventDefault();
        return;
      }
      OrvaDom.ereignisse.push(ereignis);
      try {
        _orva_ereignis(knoten, art);
      } finally {
        OrvaDom.ereignisse.pop();
      }
    },
    // Where the input comes from, seen before any element hears of it.
    beobachteEingabe: function() {
      document.addEventListener('pointerdown', function() { OrvaDom.zeiger = true; }, true);
      document.addEventListener('keydown', function() { OrvaDom.zeiger = false; }, true);
    },
  },

  // The page's own parts: the note shown while the program loads goes, the message box's OK closes it, and the note
  // shown once ORVA has ended starts it again.
  orva_dom_start__deps: ['$OrvaDom'],
  orva_dom_start: function() {
    OrvaDom.beobachteEingabe();
    document.querySelectorAll('#fenster [data-k]').forEach(function(element) {
      OrvaDom.vorbild[Number(element.getAttribute('data-k'))] = element;
      element.removeAttribute('data-k');
    });
    var dialog = document.getElementById('meldung');
    document.getElementById('meldung-ok').addEventListener('click', function() { dialog.close(); });
    document.getElementById('neustart').addEventListener('click', function() { location.reload(); });
  },
  orva_dom_finde__deps: ['$OrvaDom'],
  orva_dom_finde: function(id) {
    var element = document.getElementById(OrvaDom.text(id));
    return element ? OrvaDom.neu(element) : 0;
  },
  orva_dom_neu__deps: ['$OrvaDom'],
  orva_dom_neu: function(tag, eltern) {
    var name = OrvaDom.text(tag);
    var nummer = ++OrvaDom.gemacht;
    var element = OrvaDom.vorbild[nummer];
    if (element) {
      delete OrvaDom.vorbild[nummer];
      if (element.localName !== name || (eltern && element.parentNode !== OrvaDom.knoten[eltern]))
        throw new Error('the page\'s window differs from the program\'s at element ' + nummer);
      return OrvaDom.neu(element);
    }
    element = document.createElement(name);
    if (eltern) OrvaDom.knoten[eltern].appendChild(element);
    return OrvaDom.neu(element);
  },
  // The window stands and takes input: nothing of the page's own window may be left that the program did not take
  // over; what was typed or clicked meanwhile now reaches it, and the note that it is loading goes.
  orva_dom_bereit__deps: ['$OrvaDom'],
  orva_dom_bereit: function() {
    var rest = OrvaDom.vorbild.filter(function(element) { return element; });
    if (rest.length) throw new Error('the program did not build ' + rest.length + ' elements of the page\'s window');
    var laden = document.getElementById('laden');
    if (laden) laden.remove();
    // What the page's start.js held back comes as the page's events do, each from the browser's own loop, not from
    // within main: a handler that waits for a message box is resumed from there.
    orvaFrueheEingabe.bereit(OrvaDom);
  },
  orva_dom_entferne__deps: ['$OrvaDom'],
  orva_dom_entferne: function(k) {
    OrvaDom.knoten[k].remove();
    OrvaDom.knoten[k] = null;
  },
  orva_dom_text__deps: ['$OrvaDom'],
  orva_dom_text: function(k, text) {
    var element = OrvaDom.knoten[k];
    var neu = OrvaDom.text(text);
    if (element.textContent !== neu || element.childElementCount) element.textContent = neu;
  },
  orva_dom_wert__deps: ['$OrvaDom'],
  orva_dom_wert: function(k, text) {
    var element = OrvaDom.knoten[k];
    var wert = OrvaDom.text(text);
    if (element.value !== wert) element.value = wert;
  },
  orva_dom_lies_wert__deps: ['$OrvaDom'],
  orva_dom_lies_wert: function(k) { return OrvaDom.zurueck(OrvaDom.knoten[k].value); },
  orva_dom_attribut__deps: ['$OrvaDom'],
  orva_dom_attribut: function(k, name, wert) {
    var element = OrvaDom.knoten[k];
    var n = OrvaDom.text(name);
    if (!wert)
      element.removeAttribute(n);
    else if (element.getAttribute(n) !== (wert = OrvaDom.text(wert)))
      element.setAttribute(n, wert);
  },
  orva_dom_stil__deps: ['$OrvaDom'],
  orva_dom_stil: function(k, eigenschaft, wert) {
    if (wert)
      OrvaDom.knoten[k].style.setProperty(OrvaDom.text(eigenschaft), OrvaDom.text(wert));
    else
      OrvaDom.knoten[k].style.removeProperty(OrvaDom.text(eigenschaft));
  },
  orva_dom_klasse__deps: ['$OrvaDom'],
  orva_dom_klasse: function(k, name, an) { OrvaDom.knoten[k].classList.toggle(OrvaDom.text(name), !!an); },
  orva_dom_schalter__deps: ['$OrvaDom'],
  orva_dom_schalter: function(k, name, an) {
    var element = OrvaDom.knoten[k];
    var n = OrvaDom.text(name);
    if (element[n] !== !!an) element[n] = !!an;
  },
  orva_dom_fokus__deps: ['$OrvaDom'],
  orva_dom_fokus: function(k, sichtbar) {
    var element = OrvaDom.knoten[k];
    if (document.activeElement !== element) element.focus(sichtbar ? {focusVisible: true} : undefined);
  },
  orva_dom_hat_fokus__deps: ['$OrvaDom'],
  orva_dom_hat_fokus: function(k) { return document.activeElement === OrvaDom.knoten[k] ? 1 : 0; },
  orva_dom_auswahl__deps: ['$OrvaDom'],
  orva_dom_auswahl: function(k, ende) {
    var element = OrvaDom.knoten[k];
    return (ende ? element.selectionEnd : element.selectionStart) || 0;
  },
  orva_dom_setze_auswahl__deps: ['$OrvaDom'],
  orva_dom_setze_auswahl: function(k, von, bis) {
    var element = OrvaDom.knoten[k];
    if (element.selectionStart !== von || element.selectionEnd !== bis) element.setSelectionRange(von, bis);
  },
  orva_dom_sichtbar_machen__deps: ['$OrvaDom'],
  orva_dom_sichtbar_machen: function(k) { OrvaDom.knoten[k].scrollIntoView({block: 'nearest'}); },
  orva_dom_passt__deps: ['$OrvaDom'],
  orva_dom_passt: function(k) {
    var element = OrvaDom.knoten[k];
    return element.scrollWidth <= element.clientWidth && element.scrollHeight <= element.clientHeight ? 1 : 0;
  },

  orva_dom_hoere__deps: ['$OrvaDom'],
  orva_dom_hoere: function(k, typ, art) {
    OrvaDom.knoten[k].addEventListener(OrvaDom.text(typ), function(ereignis) { OrvaDom.melde(k, art, ereignis); });
  },
  orva_dom_verhindere__deps: ['$OrvaDom'],
  orva_dom_verhindere: function() {
    var ereignis = OrvaDom.ereignisse[OrvaDom.ereignisse.length - 1];
    if (ereignis) ereignis.preventDefault();
  },
  // A detail of the event being delivered: its key, its kind of input, or the text it brings (typed, composed or
  // pasted).
  orva_dom_ereignis_text__deps: ['$OrvaDom'],
  orva_dom_ereignis_text: function(feld) {
    var ereignis = OrvaDom.ereignisse[OrvaDom.ereignisse.length - 1];
    var name = OrvaDom.text(feld);
    if (!ereignis) return OrvaDom.zurueck('');
    if (name === 'daten' && ereignis.data == null && ereignis.dataTransfer)
      return OrvaDom.zurueck(ereignis.dataTransfer.getData('text/plain'));
    return OrvaDom.zurueck(name === 'daten' ? ereignis.data : ereignis[name]);
  },
  // The modifiers held with the event's key: 1 Shift, 2 Ctrl, 4 Alt, 8 Meta; 16 while an input method composes.
  orva_dom_ereignis_umschalter__deps: ['$OrvaDom'],
  orva_dom_ereignis_umschalter: function() {
    var e = OrvaDom.ereignisse[OrvaDom.ereignisse.length - 1];
    if (!e) return 0;
    return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) | (e.metaKey ? 8 : 0) |
        (e.isComposing ? 16 : 0);
  },
  orva_dom_zeiger_zuletzt__deps: ['$OrvaDom'],
  orva_dom_zeiger_zuletzt: function() { return OrvaDom.zeiger ? 1 : 0; },

  // The browser's own measure of a text in a CSS font, in CSS pixels.
  orva_dom_textbreite__deps: ['$OrvaDom'],
  orva_dom_textbreite: function(schrift, text) {
    if (!OrvaDom.leinwand) OrvaDom.leinwand = document.createElement('canvas').getContext('2d');
    OrvaDom.leinwand.font = OrvaDom.text(schrift);
    return OrvaDom.leinwand.measureText(OrvaDom.text(text)).width;
  },
  // A line of the font from its highest ascent to its lowest descent, in CSS pixels.
  orva_dom_schrifthoehe__deps: ['$OrvaDom'],
  orva_dom_schrifthoehe: function(schrift) {
    if (!OrvaDom.leinwand) OrvaDom.leinwand = document.createElement('canvas').getContext('2d');
    OrvaDom.leinwand.font = OrvaDom.text(schrift);
    var mass = OrvaDom.leinwand.measureText('Hg');
    return mass.fontBoundingBoxAscent + mass.fontBoundingBoxDescent;
  },

  orva_dom_titel: function(text) { document.title = UTF8ToString(text); },
  orva_dom_drucke: function() { window.print(); },
  // Closes the page where a script may: a page opened by a script, or alone in its history; true if it will.
  orva_dom_schliesse: function() {
    if (history.length > 1 && !window.opener) return 0;
    window.close();
    return window.closed ? 1 : 0;
  },
});
