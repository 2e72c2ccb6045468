#pragma once

#include <QWidget>
#include <unordered_map>
#include <vector>

#include "window/Form1.h"
#include "window/qt/Ansage.h"
#include "window/qt/Zugang.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace orva {

// Twips to device-independent pixels at the given logical dots per inch (1440 twips are one inch).
int zuPixeln(int twips, double dpi);

// Shows the window model with Qt 6 widgets and hands the user's actions to it. Every property change of the
// model shows at once; the widgets' own signals are blocked meanwhile, so nothing re-enters the model.
// The model's geometry stays; what the binding adapts is how texts are drawn into it.
class QtFenster : public QWidget, public MitLesefolge {
public:
    // Loads the window (Form_Load) and shows it; the first show gives the model its first focus.
    explicit QtFenster(Form1& form);
    ~QtFenster() override;

    // The widget that shows a control; the window itself for Form1.Fenster.
    QWidget* widget(const Steuerelement& element) const;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void baue();
    void verbinde(Steuerelement& element, QWidget* w);
    void setzeTabFolge();
    void setzeLesefolge();
    void zeige(Steuerelement& element, Eigenschaft eigenschaft);
    // Keeps each control's focus policy in step with the model: a control that cannot hold the focus takes none,
    // and the category group is one tab stop.
    void setzeFokusregeln();
    // Shrinks the font of a button, option button, frame or list until its texts fit.
    void passeEin(const Steuerelement& element);

    // What the user did to Text1 without a character (caret keys, mouse, paste) goes into the model silently.
    void uebernimmText1();
    bool text1Taste(QKeyEvent* taste);
    // Characters reach the model one by one through KeyPress; the first replaces the selection.
    bool gibEin(const std::vector<int>& codes);
    bool optionTaste(Steuerelement& option, QKeyEvent* taste);
    // After every user action: an ended program closes its window at once.
    void nachAktion();

    Form1& form_;
    double dpi_;
    QLineEdit* text1_ = nullptr;
    std::unordered_map<const Steuerelement*, QWidget*> widgets_;
    std::unordered_map<const QObject*, Steuerelement*> elemente_;
    std::vector<Steuerelement*> optionen_;       // the category buttons from top to bottom
    std::vector<Steuerelement*> bedienbar_;      // the controls whose widgets take the keyboard focus at all
    const Steuerelement* uebernimmt_ = nullptr;  // the control whose widget state is being copied into the model
    const Steuerelement* gedrueckt_ = nullptr;   // the option button held down by mouse or Space
    Ansage* ansage_ = nullptr;                   // tells screen readers of a result
    bool ergebnisNeu_ = false;                   // the result was written during the current action
};

}  // namespace orva
