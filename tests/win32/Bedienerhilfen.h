// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace bediener {

constexpr UINT antwortZeit = 5000;  // ms a window has to answer a message before it counts as hung

// Ends the run: the reason goes to standard output, where the test sees it beside the lines before.
[[noreturn]] void scheitere(const std::string& grund);

// The window's answer to a message; the end of the run when it gives none within antwortZeit.
LRESULT frage(HWND hwnd, UINT nachricht, WPARAM w = 0, LPARAM l = 0);

std::u16string utf16(const std::string& text);
std::string utf8(const std::u16string& text);
// A text quoted as the scenario driver quotes it: " and \ escaped, a line break as \n.
std::string zitat(const std::string& text);
// A command line split into words as the driver splits it; none when a quote is left open.
std::optional<std::vector<std::string>> zerlege(const std::string& zeile);

std::u16string fenstertext(HWND hwnd);
std::string klasse(HWND hwnd);
// Whether a window is of the classes and button types a kind of the driver's (CommandButton, OptionButton, Frame,
// ComboBox, TextBox, Label) is shown by.
bool passt(const std::string& art, HWND hwnd);
void legeInZwischenablage(const std::u16string& text);

// The property a bare "show NAME" prints for a control of the driver's kind.
std::string standardEigenschaft(const std::string& art);
// A property of the window as the driver prints it: "text", True/False, a number.
std::string lies(HWND hwnd, const std::string& eigenschaft);

}  // namespace bediener
