#include "releaseeditor/views/StorePlanTestFlightRows.h"

#include "base/TextRules.h"

#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

enum InfoRole { planKeyRole = Qt::UserRole + 1 };
enum InfoControl { noControl, revertControl };

QFont detailFont() { return VeskFont::scaled(12); }
QFont revertFont() { return VeskFont::scaled(11.5, QFont::DemiBold); }
const char *revertSymbol = "arrow.uturn.backward";

QString revertText() { return StorePlanInfoList::tr("되돌리기"); }

QColor toneColor(TFPlanSection::Tone tone) {
    switch (tone) {
    case TFPlanSection::Tone::added: return VeskPalette::resolve(VeskColor::ok);
    case TFPlanSection::Tone::removed: return VeskPalette::resolve(VeskColor::bad);
    case TFPlanSection::Tone::changed: break;
    }
    return VeskPalette::resolve(VeskColor::accent);
}

// Where a row's parts lie: the tag at the left, "되돌리기" at the right, the change between.
struct InfoRowGeometry {
    QRectF tag, detail, revert;

    InfoRowGeometry(const QRect &rect, const QString &label) {
        const double revertWidth =
            std::ceil(VeskSymbol::sideFor(11.5) + 4 + QFontMetricsF(revertFont()).horizontalAdvance(revertText())) + 2;
        const double tagWidth = VeskRowPaint::tagWidth(label);
        tag = QRectF(rect.left(), rect.top(), std::min<double>(tagWidth, rect.width()), rect.height());
        revert = QRectF(rect.left() + rect.width() - revertWidth, rect.top(), revertWidth, rect.height());
        const double left = tag.right() + 8;
        detail = QRectF(left, rect.top(), std::max(0.0, revert.left() - 8 - left), rect.height());
    }
    static int height() {
        return int(std::ceil(std::max(20.0, VeskLabel::lineHeight(detailFont())))) + 8;
    }
};

class InfoRowDelegate : public VeskRowDelegate {
public:
    InfoRowDelegate(const StorePlanInfoModel *model, QObject *parent) : VeskRowDelegate(parent), m_model(model) {}

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override {
        return {0, InfoRowGeometry::height()};
    }

    int controlAt(const QRect &rowRect, const QModelIndex &index, const QPoint &pos) const override {
        const TFPlanSection::Info *info = infoAt(index);
        return info && InfoRowGeometry(rowRect, info->label).revert.contains(pos) ? revertControl : noControl;
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        const TFPlanSection::Info *info = infoAt(index);
        if (!info) return;
        const InfoRowGeometry at(option.rect, info->label);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        if (option.state & QStyle::State_HasFocus)
            VeskStyle::fillAndStroke(*painter, VeskStyle::rounded(QRectF(option.rect), 5),
                                     VeskPalette::resolve(VeskColor::accent, 0.08), Qt::transparent);
        painter->setClipRect(at.tag);
        VeskRowPaint::tag(*painter, at.tag.left(), at.tag.center().y(), info->label, toneColor(info->tone));
        painter->setClipping(false);
        VeskRowPaint::line(*painter, at.detail, info->detail, detailFont(), VeskPalette::ink());
        QColor color = VeskPalette::inkSecondary();
        if (!m_model->revertsEnabled()) color.setAlphaF(color.alphaF() * 0.4);
        const double side = VeskSymbol::sideFor(11.5);
        VeskSymbol::paint(*painter, QString::fromLatin1(revertSymbol),
                          QRectF(at.revert.left() + 1, at.revert.center().y() - side / 2, side, side), color,
                          QFont::DemiBold);
        painter->setFont(revertFont());
        painter->setPen(color);
        painter->drawText(at.revert.adjusted(side + 5, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, revertText());
        painter->restore();
    }

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override {
        const TFPlanSection::Info *info = infoAt(index);
        if (!info) return false;
        const InfoRowGeometry at(option.rect, info->label);
        if (at.revert.contains(event->pos()))
            QToolTip::showText(event->globalPos(), StorePlanInfoList::tr("이 변경만 취소합니다"), view);
        else if (at.detail.contains(event->pos()))
            // The whole change, where the row cuts it short; outside text, so never taken as markup.
            QToolTip::showText(event->globalPos(), info->detail.toHtmlEscaped(), view);
        else
            QToolTip::hideText();
        return true;
    }

private:
    const TFPlanSection::Info *infoAt(const QModelIndex &index) const {
        if (!index.isValid() || index.row() >= m_model->rows().size()) return nullptr;
        return &m_model->rows().at(index.row());
    }

    const StorePlanInfoModel *m_model;
};

} // namespace

void StorePlanInfoModel::setRows(const QList<TFPlanSection::Info> &rows) {
    QList<StorePlanInfoRow> keyed;
    keyed.reserve(rows.size());
    for (const TFPlanSection::Info &info : rows)
        keyed << StorePlanInfoRow{info};
    KeyedListModel<StorePlanInfoRow>::setRows(std::move(keyed));
}

void StorePlanInfoModel::setRevertsEnabled(bool enabled) {
    if (m_revertsEnabled == enabled) return;
    m_revertsEnabled = enabled;
    if (!rows().isEmpty()) emit dataChanged(index(0), index(int(rows().size() - 1)));
}

QVariant StorePlanInfoModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rows().size()) return {};
    const TFPlanSection::Info &info = rows().at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return TextRules::labelled(info.label, info.detail);
    case planKeyRole: return info.id;
    default: return {};
    }
}

StorePlanInfoList::StorePlanInfoList(QWidget *parent) : VeskRowList(parent), m_model(new StorePlanInfoModel(this)) {
    setUniformItemSizes(true);
    setModel(m_model);
    setItemDelegate(new InfoRowDelegate(m_model, this));
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(false);
    viewport()->setCursor(Qt::ArrowCursor);
    // Inside the plan's own scrolling list: past a few hundred points the rows scroll in place,
    // so seven thousand testers never make a card of a quarter million points.
    setGrowsWithRows([] { return 12 * InfoRowGeometry::height(); });
    // Rows are as tall as the text size makes them: another size lays them out again.
    VeskStyle::follow(this, [this] {
        scheduleDelayedItemsLayout();
        viewport()->update();
    });
    connect(this, &VeskRowList::controlClicked, this, [this](const QModelIndex &index, int control) {
        if (control == revertControl) revert(index);
    });
}

QRect StorePlanInfoList::revertRect(int row) const {
    const QModelIndex index = m_model->index(row);
    if (!index.isValid()) return {};
    return InfoRowGeometry(visualRect(index), m_model->rows().at(row).label).revert.toAlignedRect();
}

void StorePlanInfoList::keyPressEvent(QKeyEvent *event) {
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) && currentIndex().isValid()) {
        revert(currentIndex());
        return event->accept();
    }
    VeskRowList::keyPressEvent(event);
}

void StorePlanInfoList::revert(const QModelIndex &index) {
    // Refused here, not only faded: a click that lands while a write runs takes nothing back.
    if (!m_model->revertsEnabled() || !index.isValid()) return;
    emit revertRequested(index.data(planKeyRole).toString());
}
