#include "storeediting/views/StorePlanRows.h"

#include <QCoreApplication>

namespace {
// In the words of the plan's compared rows, whose translations these are.
struct RevertButtonTexts {
    Q_DECLARE_TR_FUNCTIONS(StorePlanComparisonRow)
};
} // namespace

StorePlainButton *storePlanRevertButton(bool enabled, std::function<void()> action) {
    auto *button = new StorePlainButton(RevertButtonTexts::tr("되돌리기"), QStringLiteral("arrow.uturn.backward"),
                                        11.5, QFont::DemiBold, VeskColor::inkSecondary);
    button->setEnabled(enabled);
    button->setToolTip(RevertButtonTexts::tr("이 변경만 취소합니다"));
    QObject::connect(button, &QAbstractButton::clicked, button, [action = std::move(action)] { action(); });
    return button;
}
