/*
 * Makes a Return button in one call; a parent that is not null owns it and deletes it.
 */
#include "ReturnButton.h"

#include "app/Twips.h"

namespace tools {

QPushButton* makeReturnButton(QWidget* parent, const QString& name, int left, int top, int width, int height) {
    auto* button = new QPushButton(QStringLiteral("Return"), parent);
    button->setObjectName(name);
    twips::place(button, left, top, width, height);
    return button;
}

}  // namespace tools
