// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/web/WebDienste.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

#include "window/web/Seite.h"

// The dialog waits for its close (Return, Space or Escape on OK, or a click) while the handler that showed it is
// suspended (Asyncify); the page's events meanwhile are withheld (dom.js).
EM_ASYNC_JS(void, orva_meldung, (const char* titel, const char* text), {
    var dialog = document.getElementById('meldung');
    OrvaDom.wartet = true;
    document.getElementById('meldung-titel').textContent = UTF8ToString(titel);
    document.getElementById('meldung-text').textContent = UTF8ToString(text);
    await new Promise(function(fertig) {
        // The listener is in place before the dialog opens, and "once" removes it after the close,
        // so that repeated messages do not pile up listeners on the same element.
        dialog.addEventListener('close',
                                function() {
                                    OrvaDom.wartet = false;
                                    fertig();
                                },
                                {once : true});
        dialog.showModal();
        // An element in a closed dialog cannot take the focus, so this has to follow showModal().
        document.getElementById('meldung-ok').focus();
    });
});

// Gives the time for a nonzero argument, otherwise the date. The string is allocated on the
// module's heap and belongs to the caller, who must free it.
EM_JS(char*, orva_uhr, (int zeit), {
    var form = zeit ? {timeStyle : 'medium'} : {dateStyle : 'short'};
    return stringToNewUTF8(new Intl.DateTimeFormat(navigator.language, form).format(new Date()));
});

namespace orva::web {

namespace {

std::string uhr(bool zeit) {
    const std::unique_ptr<char, decltype(&std::free)> text(orva_uhr(zeit ? 1 : 0), &std::free);
    return text ? std::string(text.get()) : std::string();
}

void koerperklasse(const char* name, bool an) {
    // Looked up at the first call and kept for all later ones; without the element, the class
    // change is skipped.
    static const Dom koerper = Dom::finde("seite");
    if (koerper) koerper.klasse(name, an);
}

}  // namespace

void WebMeldungen::MsgBox(std::string_view prompt, std::string_view titel) {
    // This must come first, because orva_meldung() returns only after the dialog has closed. The
    // check is needed since calling an empty std::function throws.
    if (vorher_) vorher_();
    // The temporary strings add the terminating null that a string_view need not have, and they
    // live until the call returns, so both pointers hold throughout the wait.
    orva_meldung(std::string(titel.empty() ? Anwendungstitel : titel).c_str(), std::string(prompt).c_str());
}

void WebProgrammende::Beenden() { orva_dom_schliesse(); }

void WebMauszeiger::Beschaeftigt() { koerperklasse("beschaeftigt", true); }
void WebMauszeiger::Normal() { koerperklasse("beschaeftigt", false); }

std::string WebUhr::Datum() { return uhr(false); }
std::string WebUhr::Zeit() { return uhr(true); }

bool WebDrucker::druckeSeite(const std::vector<Druckzeile>& seite) {
    static const Dom protokoll = Dom::finde("protokoll");
    if (!protokoll) return false;
    // The handles in zeilen_ are what finds the previous page's paragraphs again, so the elements
    // go before the vector is cleared.
    for (const Dom zeile : zeilen_) zeile.entferne();
    zeilen_.clear();
    for (const Druckzeile& zeile : seite) {
        const Dom absatz = Dom::neu("p", protokoll);
        absatz.text(zeile.text);
        // A size of zero or less sets no inline size, which leaves the paragraph to the
        // stylesheet.
        if (zeile.punkte > 0) absatz.stil("font-size", punkte(zeile.punkte));
        zeilen_.push_back(absatz);
    }
    koerperklasse("mit-protokoll", true);
    orva_dom_drucke();
    return true;
}

}  // namespace orva::web
