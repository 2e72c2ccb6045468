// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Starts ORVA on its page: the platform services, the window model and the window that shows it on the page; then
// the services are wired, the window loads (Form_Load) and shows. Everything lives as long as the page: main returns
// to the browser, which goes on delivering the page's events.
#include "window/Form1.h"
#include "window/web/Dom.h"
#include "window/web/WebDienste.h"
#include "window/web/WebFenster.h"

int main() {
    using namespace orva::web;
    orva_dom_start();
    static WebMeldungen meldungen;
    static WebProgrammende ende;
    static WebDrucker drucker;
    static WebMauszeiger zeiger;
    static WebUhr uhr;
    static orva::Form1 form({meldungen, ende, drucker, zeiger, uhr});
    static WebFenster fenster(form, Dom::finde("fenster"), Dom::finde("orva"), Dom::finde("ende"));
    meldungen.zeigeUeber([] { fenster.zeigeAufgeschobenes(); });
    form.Laden();
    fenster.zeige();
    orva_dom_bereit();
    return 0;
}
