#pragma once

#include <QWidget>
#include <vector>

namespace orva {

// A container that gives screen readers its children in reading order, not in the order they are stacked.
class MitLesefolge {
public:
    virtual ~MitLesefolge() = default;
    std::vector<QWidget*> lesefolge;
};

// Screen readers meet the window as a frame named by its title, the children of the window and of the frames in
// reading order, and the labels (the result above all) with their whole text; once per application.
void richteZugangEin();

// The widget shows its own tool tip or none: Qt would hand a request it does not answer on to its parent, and an
// option button would show its frame's tip.
void nurEigenerTip(QWidget& widget);

}  // namespace orva
