// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <vector>

// Clicks "OK" in every message box as soon as it is open and keeps what it showed; `pruefe` looks at the open box
// first.
class MeldungSchliesser {
public:
    struct Meldung {
        QString titel, text;
        QMessageBox::Icon symbol;
        int knoepfe;
        QMessageBox::StandardButton knopf;
    };

    explicit MeldungSchliesser(std::function<void(QMessageBox&)> pruefe = {}) : pruefe_(std::move(pruefe)) {
        timer_.callOnTimeout([this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            meldungen.push_back({box->windowTitle(), box->text(), box->icon(), static_cast<int>(box->buttons().size()),
                                 box->standardButton(box->buttons().value(0))});
            if (pruefe_) pruefe_(*box);
            box->button(QMessageBox::Ok)->click();
        });
        timer_.start(10);
    }

    std::vector<Meldung> meldungen;

private:
    std::function<void(QMessageBox&)> pruefe_;
    QTimer timer_;
};
