#pragma once

#include <QStringList>
#include <memory>

#include "window/Dienste.h"

namespace orva {

// The printer service, loaded from its own module (QtDrucker with Qt's printing and CUPS) at the first
// printer operation: the program starts without the twenty libraries behind CUPS. Without the module every
// operation fails, as with no printer.
class NachgeladenerDrucker : public Drucker {
public:
    // The folders searched for the module, in this order.
    explicit NachgeladenerDrucker(QStringList ordner = Standardordner());
    ~NachgeladenerDrucker() override;

    // Next to the program (its build folder), then the installed module folder.
    static QStringList Standardordner();

    bool Schriftgroesse(int punkte) override;
    bool Zeile(std::string_view text) override;
    bool Dokumentende() override;
    bool Abbrechen() override;

    bool Geladen() const noexcept { return drucker_ != nullptr; }

private:
    Drucker* drucker();

    QStringList ordner_;
    std::unique_ptr<Drucker> drucker_;
    bool versucht_ = false;
};

}  // namespace orva
