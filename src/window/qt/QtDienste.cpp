#include "window/qt/QtDienste.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QString>

namespace orva {

namespace {
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
}  // namespace

void QtMeldungen::MsgBox(std::string_view prompt, std::string_view titel) {
    QMessageBox box(QMessageBox::NoIcon, qs(titel.empty() ? Anwendungstitel : titel), qs(prompt), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void QtProgrammende::Beenden() { QCoreApplication::exit(0); }

void QtMauszeiger::Beschaeftigt() {
    if (beschaeftigt_) return;
    beschaeftigt_ = true;
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void QtMauszeiger::Normal() {
    if (!beschaeftigt_) return;
    beschaeftigt_ = false;
    QApplication::restoreOverrideCursor();
}

}  // namespace orva
