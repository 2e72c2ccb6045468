// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <map>
#include <optional>
#include <string>

#include "window/Steuerelement.h"
#include "window/qt/Zugang.h"

namespace orva {

class Textbreiten;

// The fonts a window's layout rows ask for, with stand-ins where the system lacks them; the families found for each
// of the layout's few font names are kept for the window's life.
class Schriftwahl {
public:
    QFont schrift(const Schrift& s);

private:
    QStringList familien(const std::string& name);

    std::map<std::string, QStringList, std::less<>> bekannt_;
    std::optional<QStringList> installiert_;
};

// A drop-down list whose popup takes the list's colours and font when it opens, not at start-up.
class Liste : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;
    void showPopup() override;
    // The room for an entry in the list's text field.
    int feldbreite() const;

protected:
    // An entry picked by the keys replaces the text selected on the way in, without news of that selection lost.
    void keyPressEvent(QKeyEvent* taste) override;
    // The arrow in the field's own text colour: a dark style draws it in its light one, lost on the pale field.
    void paintEvent(QPaintEvent* ereignis) override;
};

// A push button whose focus ring reaches 3 : 1 on its face, whatever the style draws.
class Knopf : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
};

// The whole rectangle the layout gives an option button takes its click, not only its circle and text.
class Option : public QRadioButton {
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& punkt) const override { return rect().contains(punkt); }
    void paintEvent(QPaintEvent* ereignis) override;
};

// A frame is drawn as an etched line through the middle of the caption, which stands on the
// top left and cuts the line. Children are placed from the frame's own top left corner.
class Rahmen : public QGroupBox, public MitLesefolge {
    Q_OBJECT
    Q_INTERFACES(orva::MitLesefolge)

public:
    using QGroupBox::QGroupBox;

    // The room for the caption on the line.
    int titelbreite() const { return width() - 2 * TitelRand - 2 * TitelLuft; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    // The caption stands this far in from the frame's left edge, as the frames of the layout's toolkit drew it.
    static constexpr int TitelRand = 6;
    // Room on either side of the caption, where the line stops short of its text.
    static constexpr int TitelLuft = 2;
};

// Shrinks the font of a button, option button, frame or list from `grundschrift` until its texts fit; a field's or
// list's text gets its font's whole height.
void passeEin(QWidget& w, const QFont& grundschrift, Textbreiten& breiten);

}  // namespace orva
