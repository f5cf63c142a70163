#include "testflight/views/TFFeedbackPage.h"

#include "kit/VeskPalette.h"
#include "testflight/TestFlightController.h"
#include "testflight/views/TFFeedbackDetail.h"
#include "testflight/views/TFRelativeDate.h"
#include "ui/ShellPage.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbolButton.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const QList<std::optional<TFFeedback::Kind>> tfFeedbackChipKinds{std::nullopt, TFFeedback::Kind::screenshot,
                                                                 TFFeedback::Kind::crash};

// A one-point line in the hairline colour, across or down.
class TFFeedbackRule : public QWidget {
public:
    explicit TFFeedbackRule(Qt::Orientation orientation) {
        if (orientation == Qt::Horizontal) setFixedHeight(1);
        else setFixedWidth(1);
        VeskStyle::follow(this);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), VeskPalette::hairline()); }
};

// The page background behind the list column.
class TFFeedbackColumn : public QWidget {
public:
    TFFeedbackColumn() { VeskStyle::follow(this); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), VeskPalette::canvas()); }
};

// A small filled circle in the accent colour.
class TFFeedbackNewDot : public QWidget {
public:
    TFFeedbackNewDot() {
        setFixedSize(7, 7);
        VeskStyle::follow(this);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(VeskPalette::accent());
        painter.drawEllipse(QRectF(rect()));
    }
};

VeskLabel *tfFeedbackLabel(const QString &text, double points, QFont::Weight weight, VeskColor color) {
    auto *label = new VeskLabel(text, points, weight, color);
    label->setElide(Qt::ElideRight);
    return label;
}

} // namespace

TFFeedbackChip::TFFeedbackChip(const QString &text, QWidget *parent) : QAbstractButton(parent) {
    setText(text);
    setAccessibleName(text);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    VeskStyle::follow(this);
}

void TFFeedbackChip::setSelected(bool selected) {
    if (m_selected == selected) return;
    m_selected = selected;
    update();
}

QSize TFFeedbackChip::sizeHint() const {
    // Measured semibold, so choosing a chip never makes it wider than its place.
    const QFontMetrics metrics(VeskFont::scaled(12, QFont::DemiBold));
    return {metrics.horizontalAdvance(text()) + 20, std::max(26, metrics.height() + 6)};
}

void TFFeedbackChip::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_selected ? VeskPalette::accent() : VeskPalette::sunken());
    painter.drawPath(VeskStyle::capsule(QRectF(rect())));
    painter.setFont(VeskFont::scaled(12, m_selected ? QFont::DemiBold : QFont::Normal));
    painter.setPen(m_selected ? VeskPalette::onAccent() : VeskPalette::inkSecondary());
    painter.drawText(rect(), Qt::AlignCenter, text());
}

TFFeedbackTextButton::TFFeedbackTextButton(const QString &text, QWidget *parent) : QAbstractButton(parent) {
    setText(text);
    setAccessibleName(text);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    VeskStyle::follow(this);
}

QSize TFFeedbackTextButton::sizeHint() const {
    const QFontMetrics metrics(VeskFont::scaled(11.5, QFont::DemiBold));
    return {metrics.horizontalAdvance(text()) + 2, metrics.height()};
}

void TFFeedbackTextButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setFont(VeskFont::scaled(11.5, QFont::DemiBold));
    painter.setPen(VeskPalette::resolve(VeskColor::accent, isDown() ? 0.6 : 1.0));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

QList<TFFeedbackRowModel> TFFeedbackRowModel::rows(const TestFlightController &controller, const QDateTime &now) {
    const std::optional<TFFeedback> current = controller.selectedFeedback();
    QList<TFFeedbackRowModel> rows;
    for (const TFFeedback &item : controller.filteredFeedback()) {
        TFFeedbackRowModel row;
        row.id = item.id;
        row.kind = item.kind;
        row.title = ::title(item.kind) + QStringLiteral(" · ") + item.testerName();
        row.unseen = !controller.seenFeedback().contains(item.id);
        row.age = relativeDateText(item.createdDate, now);
        row.comment = item.comment;
        QStringList parts;
        if (const std::optional<TFBuild> build = controller.build(item.buildID)) parts << build->displayTitle();
        parts << item.deviceModel << item.osVersion;
        parts.removeAll(QString());
        row.detail = parts.join(QStringLiteral(" · "));
        row.selected = current && current->id == item.id;
        rows << row;
    }
    return rows;
}

TFFeedbackRow::TFFeedbackRow(const TFFeedbackRowModel &model, QWidget *parent) : TFRowButton(parent), m_model(model) {
    setSelected(model.selected);
    setAccessibleName(model.title);
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    const bool crash = model.kind == TFFeedback::Kind::crash;
    auto *iconBox = new QWidget;
    iconBox->setFixedWidth(18);
    auto *iconColumn = new QVBoxLayout(iconBox);
    iconColumn->setContentsMargins(0, 0, 0, 0);
    // The kind mark keeps its size at every text size, so the column of marks stays even.
    iconColumn->addWidget(new VeskSymbolView(crash ? QStringLiteral("exclamationmark.triangle") : QStringLiteral("photo"), 14,
                                             QFont::DemiBold, crash ? VeskColor::bad : VeskColor::inkSecondary, false),
                          0, Qt::AlignHCenter | Qt::AlignTop);
    iconColumn->addStretch(1);
    row->addWidget(iconBox);

    auto *column = new QVBoxLayout;
    column->setSpacing(4);
    auto *first = new QHBoxLayout;
    first->setSpacing(6);
    // A long name takes more lines rather than losing its end.
    auto *title = new VeskLabel(model.title, 13, QFont::DemiBold, VeskColor::ink);
    title->setWrap(true);
    title->setMaxLines(3);
    first->addWidget(title, 0);
    if (model.unseen) {
        m_dot = new TFFeedbackNewDot;
        m_dot->setAccessibleName(tr("새 피드백"));
        first->addWidget(m_dot, 0, Qt::AlignVCenter);
    }
    first->addStretch(1);
    first->addSpacing(4);
    auto *age = new VeskLabel(model.age, 11, QFont::Normal, VeskColor::inkTertiary);
    age->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    first->addWidget(age);
    column->addLayout(first);
    if (!model.comment.isEmpty()) {
        auto *comment = new VeskLabel(model.comment, 12, QFont::Normal, VeskColor::inkSecondary);
        comment->setWrap(true);
        comment->setMaxLines(2);
        column->addWidget(comment);
    }
    column->addWidget(tfFeedbackLabel(model.detail, 11.5, QFont::Normal, VeskColor::inkTertiary));
    row->addLayout(column, 1);
    contentLayout()->addLayout(row);
    for (QWidget *child : findChildren<QWidget *>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
}

TFFeedbackPage::TFFeedbackPage(TestFlightController &controller, QWidget *parent)
    : QWidget(parent), m_controller(controller) {
    setObjectName(TestFlightController::rawValue(TestFlightController::Page::feedback));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(buildColumn());
    row->addWidget(new TFFeedbackRule(Qt::Vertical));
    m_detail = new TFFeedbackDetail(controller);
    row->addWidget(m_detail, 1);
    connect(&m_controller, &TestFlightController::changed, this, &TFFeedbackPage::refresh);
    refresh();
}

QWidget *TFFeedbackPage::buildColumn() {
    auto *columnWidget = new TFFeedbackColumn;
    columnWidget->setFixedWidth(340);
    auto *column = new QVBoxLayout(columnWidget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QVBoxLayout;
    header->setContentsMargins(14, 10, 14, 10);
    header->setSpacing(8);
    m_titleRow = new QHBoxLayout;
    m_titleRow->setSpacing(8);
    m_title = new VeskLabel(QString(), 13, QFont::Bold, VeskColor::ink);
    m_titleRow->addWidget(m_title);
    m_titleRow->addWidget(tfReloadButton(m_controller));
    m_titleRow->addStretch(1);
    m_titleRow->addSpacing(8);
    header->addLayout(m_titleRow);

    auto *filters = new QHBoxLayout;
    filters->setSpacing(4);
    for (const std::optional<TFFeedback::Kind> &kind : tfFeedbackChipKinds) {
        auto *chip = new TFFeedbackChip(kind ? ::title(*kind) : tr("전체"));
        connect(chip, &QAbstractButton::clicked, this, [this, kind] {
            TFFeedbackFilter filter = m_controller.feedbackFilter();
            filter.kind = kind;
            m_controller.setFeedbackFilter(filter);
        });
        m_chips << chip;
        filters->addWidget(chip);
    }
    filters->addStretch(1);
    filters->addSpacing(4);
    m_buildPicker = new QComboBox;
    // 130 wide, narrower only where large text leaves the chips no other room.
    m_buildPicker->setMaximumWidth(130);
    m_buildPicker->setMinimumWidth(84);
    m_buildPicker->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_buildPicker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_buildPicker->setMinimumContentsLength(4);
    m_buildPicker->setAccessibleName(tr("빌드"));
    VeskStyle::follow(m_buildPicker, [box = m_buildPicker] { box->setFont(VeskFont::scaled(12)); });
    connect(m_buildPicker, &QComboBox::activated, this, [this](int index) {
        TFFeedbackFilter filter = m_controller.feedbackFilter();
        const QString id = m_buildPicker->itemData(index).toString();
        filter.buildID = index <= 0 || id.isEmpty() ? std::nullopt : std::optional<QString>(id);
        m_controller.setFeedbackFilter(filter);
    });
    filters->addWidget(m_buildPicker);
    header->addLayout(filters);
    column->addLayout(header);
    column->addWidget(new TFFeedbackRule(Qt::Horizontal));

    m_listStack = new QStackedWidget;
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    m_rowsHolder = new QWidget;
    m_rowsHolder->setAutoFillBackground(false);
    m_rowsLayout = new QVBoxLayout(m_rowsHolder);
    m_rowsLayout->setContentsMargins(10, 10, 10, 10);
    m_rowsLayout->setSpacing(6);
    m_rowsLayout->addStretch(1);
    scroll->setWidget(m_rowsHolder);
    ShellPage::scrollUnderPageBottomBar(scroll);
    m_listStack->addWidget(scroll);
    m_empty = new VeskLabel(QString(), 12.5, QFont::Normal, VeskColor::inkTertiary);
    m_empty->setWrap(true);
    m_empty->setAlignment(Qt::AlignCenter);
    auto *emptyHolder = new QWidget;
    auto *emptyColumn = new QVBoxLayout(emptyHolder);
    emptyColumn->setContentsMargins(14, 14, 14, 14);
    emptyColumn->addStretch(1);
    emptyColumn->addWidget(m_empty);
    emptyColumn->addStretch(1);
    m_listStack->addWidget(emptyHolder);
    column->addWidget(m_listStack, 1);
    return columnWidget;
}

QList<TFFeedbackRow *> TFFeedbackPage::rows() const {
    QList<TFFeedbackRow *> rows;
    for (int i = 0; i < m_rowsLayout->count(); ++i)
        if (auto *row = qobject_cast<TFFeedbackRow *>(m_rowsLayout->itemAt(i)->widget())) rows << row;
    return rows;
}

QString TFFeedbackPage::emptyText() const { return m_listStack->currentIndex() == 1 ? m_empty->text() : QString(); }

void TFFeedbackPage::refresh() {
    refreshHeader();
    refreshPicker();
    refreshList();
}

void TFFeedbackPage::refreshHeader() {
    m_title->setText(tr("피드백 %1").arg(m_controller.filteredFeedback().size()));
    const TFFeedbackFilter &filter = m_controller.feedbackFilter();
    for (int i = 0; i < m_chips.size(); ++i)
        m_chips.at(i)->setSelected(filter.kind == tfFeedbackChipKinds.at(i));
    const bool offerMarkAll = m_controller.unseenFeedbackCount() >= 1;
    if (offerMarkAll == bool(m_markAll)) return;
    if (!offerMarkAll) {
        // Its own click may be what got here: it goes once the click is over.
        m_markAll->hide();
        m_markAll->deleteLater();
        m_markAll = nullptr;
        return;
    }
    m_markAll = new TFFeedbackTextButton(tr("모두 읽음"));
    connect(m_markAll, &QAbstractButton::clicked, this, [this] { m_controller.markAllFeedbackSeen(); });
    m_titleRow->addWidget(m_markAll);
}

void TFFeedbackPage::refreshPicker() {
    QList<std::pair<QString, QString>> builds;
    for (const TFBuild &build : m_controller.feedbackBuilds())
        builds.append({build.id, build.displayTitle()});
    if (builds != m_pickerBuilds || m_buildPicker->count() == 0) {
        m_pickerBuilds = builds;
        m_buildPicker->clear();
        m_buildPicker->addItem(tr("모든 빌드"), QString());
        for (const auto &[id, title] : builds)
            m_buildPicker->addItem(title, id);
    }
    const std::optional<QString> &chosen = m_controller.feedbackFilter().buildID;
    // A chosen build that is no longer offered still filters; the picker then names none.
    const int index = chosen ? m_buildPicker->findData(*chosen) : 0;
    m_buildPicker->setCurrentIndex(index);
}

void TFFeedbackPage::refreshList() {
    const QList<TFFeedbackRowModel> models = TFFeedbackRowModel::rows(m_controller, QDateTime::currentDateTime());
    if (models.isEmpty()) {
        m_empty->setText(m_controller.feedback().isEmpty() ? tr("아직 받은 피드백이 없습니다.")
                                                            : tr("조건에 맞는 피드백이 없습니다."));
        m_listStack->setCurrentIndex(1);
    } else {
        m_listStack->setCurrentIndex(0);
    }
    if (m_rowsShown == models) return;
    m_rowsShown = models;
    // A row's own click may be what got here: the old rows go once the click is over.
    for (TFFeedbackRow *row : rows()) {
        m_rowsLayout->removeWidget(row);
        row->hide();
        row->deleteLater();
    }
    for (int i = 0; i < models.size(); ++i) {
        auto *row = new TFFeedbackRow(models.at(i));
        connect(row, &QAbstractButton::clicked, this, [this, id = models.at(i).id] { m_controller.selectFeedback(id); });
        m_rowsLayout->insertWidget(i, row);
    }
}
