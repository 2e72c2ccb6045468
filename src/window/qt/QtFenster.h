#pragma once

#include <QWidget>
#include <unordered_map>
#include <vector>

#include "window/Form1.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace orva {

// Twips to device-independent pixels at the given logical dots per inch (1440 twips are one inch).
int zuPixeln(int twips, double dpi);

// Shows the window model with Qt 6 widgets and hands the user's actions to it. Every property change of the
// model shows at once; the widgets' own signals are blocked meanwhile, so nothing re-enters the model.
class QtFenster : public QWidget {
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
    void zeige(Steuerelement& element, Eigenschaft eigenschaft);
    void setzeGruppenhalt();

    // What the user did to Text1 without a character (caret keys, mouse, paste) goes into the model silently.
    void uebernimmText1();
    bool text1Taste(QKeyEvent* taste);
    bool text1Eingabe(const QString& text);
    bool optionTaste(Steuerelement& option, QKeyEvent* taste);
    // After every user action: an ended program closes its window at once.
    void nachAktion();

    Form1& form_;
    double dpi_;
    QLineEdit* text1_ = nullptr;
    std::unordered_map<const Steuerelement*, QWidget*> widgets_;
    std::unordered_map<const QObject*, Steuerelement*> elemente_;
    std::vector<Steuerelement*> optionen_;       // the category buttons from top to bottom
    const Steuerelement* uebernimmt_ = nullptr;  // the control whose widget state is being copied into the model
};

}  // namespace orva
