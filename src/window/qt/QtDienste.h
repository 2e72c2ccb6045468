// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include "window/Dienste.h"

class QCoreApplication;
class QWidget;

namespace orva {

// A modal message box with the prompt, the title (the application's when none is given), one "OK" button
// (taken by Return and Escape alike) and no icon, in the window's font and colours and wide enough for its title.
class QtMeldungen : public Meldungen {
public:
    void MsgBox(std::string_view prompt, std::string_view titel) override;
    // The window the boxes belong to, centred over it and in its font; without one, the active window.
    void zeigeUeber(QWidget* fenster) { fenster_ = fenster; }

private:
    QWidget* fenster_ = nullptr;
};

// Leaves the application's event loop; the window is closed by the binding.
class QtProgrammende : public Programmende {
public:
    void Beenden() override;
};

// The busy pointer over every window of the application, and back.
class QtMauszeiger : public Mauszeiger {
public:
    void Beschaeftigt() override;
    void Normal() override;

private:
    bool beschaeftigt_ = false;
};

// The width a title bar needs to show the title whole: the title in a bold title font and the bar's buttons.
int titelleistenbreite(const QString& titel);

// Qt's own texts (context menus, standard dialogs) in German, as the whole window is, whatever the user's
// locale; before the first widget. False where Qt's German translations are not installed.
bool ladeDeutscheQtTexte(QCoreApplication& anwendung);

}  // namespace orva
