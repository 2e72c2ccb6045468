// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

class Form1;

// What kind of control a window element is.
enum class Typ { Fenster, Rahmen, Beschriftung, Schaltflaeche, Liste, Textfeld, Optionsfeld };

enum class Ausrichtung { Links, Rechts };

// The events a control raises; the window's table of events says which handler each one runs.
enum class Ereignis { Load, Click, KeyPress };

// The properties a handler can change; the binding is told which one changed.
enum class Eigenschaft { Caption, Text, SelStart, Visible, Enabled, Value, Eintraege, ListIndex, ToolTipText };

struct Farbe {
    std::uint8_t rot, gruen, blau;
    friend bool operator==(const Farbe&, const Farbe&) = default;
};

struct Schrift {
    std::string name;
    double groesse;  // points
    bool fett = false;
};

// Layout and looks of a control, fixed when the window is created.
struct Gestalt {
    const char* name;
    Typ typ;
    const char* container;         // nullptr: directly on the window
    const char* beschriftet;       // the control this caption names (a label) or describes (a frame); nullptr: none
    int left, top, width, height;  // twips, relative to the container's client area
    int tabIndex;                  // -1: the window itself
    Schrift schrift;
    Ausrichtung ausrichtung = Ausrichtung::Links;
    std::optional<Farbe> backColor;  // none: the system's default colour
    bool sichtbar;                   // Visible at start
    const char* anfangstext;         // Caption, or Text of the text box, at start
    const char* toolTip;
};

// One control of the window with the properties the logic reads and writes.
class Steuerelement {
public:
    // The control of this name in the window's layout, with its first looks.
    Steuerelement(Form1& form, std::string_view name);
    Steuerelement(const Steuerelement&) = delete;
    Steuerelement& operator=(const Steuerelement&) = delete;

    const Gestalt& gestalt() const noexcept { return gestalt_; }
    const char* Name() const noexcept { return gestalt_.name; }
    Typ typ() const noexcept { return gestalt_.typ; }

    const std::string& Caption() const noexcept { return caption_; }
    void setCaption(std::string caption);

    const std::string& Text() const noexcept { return text_; }
    void setText(std::string text);

    int SelStart() const noexcept { return selStart_; }
    void setSelStart(int position);

    bool Visible() const noexcept { return visible_; }
    void setVisible(bool sichtbar);

    bool Enabled() const noexcept { return enabled_; }
    void setEnabled(bool aktiv);

    bool Value() const noexcept { return value_; }
    void setValue(bool gewaehlt);

    const std::string& ToolTipText() const noexcept { return toolTip_; }
    void setToolTipText(std::string tip);

    // Lists. Setting ListIndex from code to a new entry raises Click at once.
    const std::vector<std::string>& Eintraege() const noexcept { return eintraege_; }
    int ListCount() const noexcept { return static_cast<int>(eintraege_.size()); }
    const std::string& List(int index) const { return eintraege_.at(static_cast<std::size_t>(index)); }
    void Clear();
    void AddItem(std::string eintrag);
    int ListIndex() const noexcept { return listIndex_; }
    void setListIndex(int index);

    // The user's edit of a list's text field: no event, no selected entry.
    void tippeInListenfeld(std::string text);

private:
    void geaendert(Eigenschaft eigenschaft);

    Form1& form_;
    const Gestalt& gestalt_;
    std::string caption_;
    std::string text_;
    int selStart_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    bool value_ = false;
    std::string toolTip_;
    std::vector<std::string> eintraege_;
    int listIndex_ = -1;
};

}  // namespace orva
