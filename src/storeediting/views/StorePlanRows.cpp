#include "storeediting/views/StorePlanRows.h"

#include <QCoreApplication>

StorePlainButton *storePlanRevertButton(bool enabled, std::function<void()> action) {
    // In the words of the plan's compared rows, whose translations these are.
    auto *button =
        new StorePlainButton(QCoreApplication::translate("StorePlanComparisonRow", "되돌리기"),
                             QStringLiteral("arrow.uturn.backward"), 11.5, QFont::DemiBold, VeskColor::inkSecondary);
    button->setEnabled(enabled);
    button->setToolTip(QCoreApplication::translate("StorePlanComparisonRow", "이 변경만 취소합니다"));
    QObject::connect(button, &QAbstractButton::clicked, button, [action = std::move(action)] { action(); });
    return button;
}
