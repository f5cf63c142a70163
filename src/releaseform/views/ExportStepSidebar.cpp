#include "releaseform/views/ExportStepSidebar.h"

#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPressable.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace {



// A step row: a plain button whose face is the row's own widgets, filled when chosen.
class StepRow : public QAbstractButton {
public:
    StepRow(const ExportSidebarItem &item, bool selected, QWidget *parent) : QAbstractButton(parent), m_selected(selected) {
        setCursor(Qt::PointingHandCursor);
        // Found again by its step when the list is made anew under the keys.
        setObjectName(QStringLiteral("step-") + item.id);
        setAccessibleName(item.title);
        // What the row says under its title, as the eye reads it: the step's summary or its problem.
        setAccessibleDescription(item.detail);
        setCheckable(false);
        auto *stack = new QVBoxLayout(this);
        stack->setContentsMargins(12, 9, 12, 9);
        stack->setSpacing(3);
        auto *line = new QHBoxLayout;
        line->setSpacing(8);
        if (item.number)
            // The step number on a filled circle (accent when chosen).
            line->addWidget(new VeskNumberBadge(QString::number(*item.number),
                                                {10.5, QFont::Bold, false, selected ? VeskColor::accent : VeskColor::sunken,
                                                 selected ? VeskColor::onAccent : VeskColor::inkSecondary},
                                                18, this));
        else
            line->addWidget(new VeskSymbolView(item.icon, 12.5, QFont::Medium, VeskColor::ink, true, 1.15, this));
        auto *title = new VeskLabel(item.title, 13, selected ? QFont::DemiBold : QFont::Medium, VeskColor::ink, this);
        // The column keeps its width: a step named at more length wraps under its number.
        title->setWrap(true);
        line->addWidget(title, 1);
        line->addStretch();
        if (item.tone)
            line->addWidget(new VeskStatusIcon(*item.tone, 16, this));
        stack->addLayout(line);
        if (!item.detail.isEmpty()) {
            auto *detail = new VeskLabel(item.detail, 11.5, QFont::Normal,
                                         item.isProblem ? VeskColor::warn : VeskColor::inkSecondary, this);
            detail->setWrap(true);
            auto *indent = new QHBoxLayout;
            indent->setContentsMargins(0, 0, 0, 0);
            VeskStyle::follow(detail, [indent] { indent->setContentsMargins(VeskTextScale::scaledHeight(26), 0, 0, 0); });
            indent->addWidget(detail);
            stack->addLayout(indent);
        }
        for (QWidget *child : findChildren<QWidget *>())
            child->setAttribute(Qt::WA_TransparentForMouseEvents);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // The kit's ring shows where the keys are, and Space or Return chooses the step, as on
        // the kit's other rows.
        VeskPressable::apply(this, item.title, [this] { click(); });
    }
    QSize sizeHint() const override { return layout()->sizeHint(); }
    QSize minimumSizeHint() const override { return layout()->minimumSize(); }
    bool hasHeightForWidth() const override { return layout()->hasHeightForWidth(); }
    int heightForWidth(int width) const override { return layout()->totalHeightForWidth(width); }

protected:
    void paintEvent(QPaintEvent *) override {
        if (!m_selected && !underMouse())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 9, 9);
        painter.fillPath(shape, VeskPalette::resolve(VeskColor::sunken, m_selected ? 1.0 : 0.5));
    }
    void enterEvent(QEnterEvent *event) override {
        QAbstractButton::enterEvent(event);
        update();
    }
    void leaveEvent(QEvent *event) override {
        QAbstractButton::leaveEvent(event);
        update();
    }

private:
    bool m_selected;
};

} // namespace

ExportStepSidebar::ExportStepSidebar(const QList<ExportSidebarGroup> &groups, const QString &selectedID,
                                     std::function<void(const QString &)> onSelect, QWidget *parent)
    : QWidget(parent), m_groups(groups), m_selectedID(selectedID) {
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(8, 8, 8, 8);
    stack->setSpacing(3);
    for (qsizetype g = 0; g < groups.size(); ++g) {
        const ExportSidebarGroup &group = groups[g];
        if (g > 0) {
            auto *divider = new QFrame(this);
            divider->setFrameShape(QFrame::HLine);
            VeskStyle::follow(divider, [divider] {
                divider->setStyleSheet(QStringLiteral("color: %1").arg(VeskPalette::hairline().name()));
            });
            stack->addWidget(divider);
        }
        auto *titleRow = new QHBoxLayout;
        titleRow->setContentsMargins(12, g == 0 ? 6 : 0, 12, 2);
        titleRow->addWidget(new VeskLabel(group.title, 11, QFont::DemiBold, VeskColor::inkTertiary, this));
        stack->addLayout(titleRow);
        for (const ExportSidebarItem &item : group.items) {
            auto *row = new StepRow(item, item.id == selectedID, this);
            connect(row, &QAbstractButton::clicked, this, [onSelect, id = item.id] {
                if (onSelect)
                    onSelect(id);
            });
            stack->addWidget(row);
            m_rows.append({item.id, row});
        }
    }
}

QAbstractButton *ExportStepSidebar::row(const QString &id) const {
    for (const auto &[rowID, button] : m_rows)
        if (rowID == id)
            return button;
    return nullptr;
}

void ExportStepSidebar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    painter.fillPath(shape, VeskPalette::surface());
    painter.setPen(QPen(VeskPalette::hairline(), 1));
    painter.drawPath(shape);
}

ExportNextStepButton::ExportNextStepButton(const QString &title, std::function<void()> action, QWidget *parent)
    : QWidget(parent) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    auto *button = new VeskOutlineButton(tr("다음: %1").arg(title), false, 30, this);
    button->setSymbol(QStringLiteral("chevron.right"));
    connect(button, &QAbstractButton::clicked, this, [action] {
        if (action)
            action();
    });
    m_button = button;
    row->addWidget(button);
}
