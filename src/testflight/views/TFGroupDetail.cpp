#include "testflight/views/TFGroupDetail.h"

#include "base/TextRules.h"
#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "testflight/TFBuildDesk.h"
#include "testflight/TFGroupDesk.h"
#include "testflight/TFTesterDesk.h"
#include "testflight/TestFlightController.h"
#include "testflight/views/TFCommonViews.h"
#include "testflight/views/TFExternalTesterForm.h"
#include "testflight/views/TFGroupParts.h"
#include "testflight/views/TFGroupTesters.h"
#include "testflight/views/TFInternalTesterPicker.h"
#include "ui/FlowLayout.h"
#include "ui/ShellPage.h"
#include "ui/VeskDialog.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskTextSelection.h"
#include "ui/WidgetBox.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The limit switch's line, as tall as the field's line beside it, so the two stand centred on one
// line when the column holds both.
class LimitSwitchRow : public QWidget {
public:
    LimitSwitchRow(QWidget *countRow, QWidget *parent) : QWidget(parent), m_countRow(countRow) {}
    QSize sizeHint() const override { return asTallAsTheCount(QWidget::sizeHint()); }
    QSize minimumSizeHint() const override { return asTallAsTheCount(QWidget::minimumSizeHint()); }

private:
    QSize asTallAsTheCount(QSize size) const {
        if (m_countRow) size.setHeight(std::max(size.height(), m_countRow->sizeHint().height()));
        return size;
    }
    QPointer<QWidget> m_countRow;
};

} // namespace

namespace {
constexpr int groupChipLimit = 6;
constexpr qint64 linkLimitFallback = 100;
constexpr qint64 linkLimitFloor = 1;
constexpr qint64 linkLimitCeiling = 10000;

using SettingsField = TFGroupSettingsDraft::Field;

// A build the group receives, on a sunken chip.
class GroupBuildChip : public QWidget {
public:
    GroupBuildChip(const TFBuild &build, bool pending) {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(7, 0, 7, 0);
        row->setSpacing(4);
        const bool expired = build.status() == TFBuildStatus::expired;
        auto *title = new VeskLabel(build.displayTitle(), 12, QFont::Normal, expired ? VeskColor::inkTertiary : VeskColor::ink);
        title->setFontSpec(12, QFont::Normal, true);
        row->addWidget(title);
        if (pending) row->addWidget(new TFPendingDot);
        VeskStyle::fitHeight(this, 22);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(VeskPalette::resolve(VeskColor::sunken));
        painter.drawPath(VeskStyle::rounded(QRectF(rect()), 6));
    }
};

// The public link on a sunken field, cut in the middle, with the whole link as its tip.
class GroupLinkField : public QWidget {
public:
    explicit GroupLinkField(const QString &link) {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(10, 0, 10, 0);
        auto *text = new VeskLabel(link, 12, QFont::Normal, VeskColor::ink);
        text->setFontSpec(12, QFont::Normal, true);
        text->setElide(Qt::ElideMiddle);
        row->addWidget(text, 1);
        setToolTip(link.toHtmlEscaped());
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        VeskStyle::fitHeight(this, 30);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(VeskPalette::resolve(VeskColor::sunken));
        painter.drawPath(VeskStyle::rounded(QRectF(rect()), 8));
    }
};

void replaceGroupPartLater(QVBoxLayout *holder, QWidget *old) {
    if (!old) return;
    holder->removeWidget(old);
    old->hide();
    old->deleteLater();
}
} // namespace

TFGroupDetail::TFGroupDetail(TestFlightController &controller, const TFGroup &group, QWidget *parent)
    : QWidget(parent), m_controller(controller), m_group(group) {
    if (group.publicLinkLimit >= 1) m_limitText = QString::number(group.publicLinkLimit);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);
    ShellPage::scrollUnderPageBottomBar(scroll);
    auto *canvas = new QWidget;
    scroll->setWidget(canvas);
    scroll->viewport()->setAutoFillBackground(false);
    canvas->setAutoFillBackground(false);
    auto *row = new QHBoxLayout(canvas);
    row->setContentsMargins(20, 20, 20, 20);
    row->setSpacing(14);
    row->setAlignment(Qt::AlignTop);

    auto *left = new QVBoxLayout;
    left->setSpacing(14);
    auto *header = new VeskSurface(QMargins(18, 18, 18, 18), 12);
    m_header = header;
    m_headerRows = header->contentLayout();
    header->installEventFilter(this);
    left->addWidget(header);
    m_testers = new TFGroupTesters(controller, group, &m_testerSearch);
    left->addWidget(m_testers);
    left->addStretch(1);
    row->addLayout(left, 1);

    auto *rightColumn = new QWidget;
    rightColumn->setFixedWidth(330);
    auto *right = new QVBoxLayout(rightColumn);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(14);
    if (group.isInternalGroup) {
        m_picker = new TFInternalTesterPicker(controller.testerDesk(), group);
        right->addWidget(m_picker);
    } else {
        auto *card = new TFCard(tr("공개 링크"), QStringLiteral("link"));
        m_linkCard = card;
        m_linkDot = new TFPendingDot;
        card->trailingLayout()->addWidget(m_linkDot, 0, Qt::AlignVCenter);
        m_linkSwitch = new QCheckBox;
        m_linkSwitch->setAccessibleName(tr("공개 링크 켜기"));
        connect(m_linkSwitch, &QCheckBox::toggled, this, [this](bool on) { m_controller.groupDesk().setPublicLinkEnabled(on, m_group); });
        card->trailingLayout()->addWidget(m_linkSwitch, 0, Qt::AlignVCenter);
        m_linkHolder = new QVBoxLayout;
        m_linkHolder->setContentsMargins(0, 0, 0, 0);
        card->contentLayout()->addLayout(m_linkHolder);
        right->addWidget(card);
        m_form = new TFExternalTesterForm(controller, group);
        right->addWidget(m_form);
    }
    right->addStretch(1);
    row->addWidget(rightColumn, 0, Qt::AlignTop);

    tfRedrawOn(controller, {TFShown::lists, TFShown::draft, TFShown::status}, this, [this] { refresh(); });
    VeskStyle::follow(this);
    refresh();
}

void TFGroupDetail::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), VeskPalette::canvas());
}

void TFGroupDetail::setGroup(const TFGroup &group) {
    if (group == m_group) return;
    m_group = group;
    m_testers->setGroup(group);
    if (m_picker) m_picker->setGroup(group);
    if (m_form) m_form->fields()->setGroup(group);
    refresh();
}

qint64 TFGroupDetail::limitForToggle(const QString &text, qint64 groupLimit) {
    const qint64 fallback = groupLimit > linkLimitFallback ? groupLimit : linkLimitFallback;
    return std::clamp(TextRules::strictInteger(text).value_or(fallback), linkLimitFloor, linkLimitCeiling);
}

bool TFGroupDetail::opensInBrowser(const QString &link) {
    const QUrl url(link, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty()
           && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}

qint64 TFGroupDetail::limitForSubmit(const QString &text) {
    return std::clamp(TextRules::strictInteger(text).value_or(linkLimitFallback), linkLimitFloor, linkLimitCeiling);
}

TFGroupDetail::LimitWords TFGroupDetail::limitWords(qint64 count) {
    //: The tester limit of a public link: the number stands where the field is typed in.
    const QString phrase = tr("%n명", nullptr, int(count));
    const QString number = QString::number(count);
    const qsizetype at = phrase.indexOf(number);
    if (at < 0) return {QString(), phrase.trimmed()};
    return {phrase.left(at).trimmed(), phrase.mid(at + number.size()).trimmed()};
}

bool TFGroupDetail::drafted(int field) const {
    const auto entry = m_controller.draft().groupSettings.constFind(m_group.id);
    return entry != m_controller.draft().groupSettings.constEnd() && entry->changedFields().contains(SettingsField(field));
}

bool TFGroupDetail::showsNameDot() const { return drafted(int(SettingsField::name)); }
bool TFGroupDetail::showsLinkDot() const { return drafted(int(SettingsField::publicLink)); }
bool TFGroupDetail::showsLimitDot() const { return drafted(int(SettingsField::publicLinkLimit)); }
bool TFGroupDetail::showsAutoDistributeDot() const { return drafted(int(SettingsField::autoDistribute)); }

QList<TFBuild> TFGroupDetail::groupBuilds() const {
    QList<TFBuild> builds;
    for (const QString &id : m_group.buildIDs)
        for (const TFBuild &build : m_controller.builds())
            if (build.id == id) {
                builds << build;
                break;
            }
    return builds;
}

void TFGroupDetail::refresh() {
    rebuildHeader();
    if (m_linkCard) {
        m_linkDot->setVisible(showsLinkDot());
        const QSignalBlocker quiet(m_linkSwitch);
        m_linkSwitch->setChecked(m_group.publicLinkEnabled);
        rebuildLinkContent();
    }
}

void TFGroupDetail::rebuildHeader() {
    const QList<TFBuild> builds = groupBuilds();
    QStringList titles;
    QString signature = QStringLiteral("%1|%2|%3|%4|%5")
                            .arg(m_group.name)
                            .arg(m_group.hasAccessToAllBuilds)
                            .arg(showsNameDot())
                            .arg(showsAutoDistributeDot())
                            .arg(m_controller.busyAction().isEmpty());
    for (const TFBuild &build : builds)
        signature += QStringLiteral("|%1:%2:%3").arg(build.displayTitle()).arg(int(build.status())).arg(m_controller.buildDesk().hasPendingGroupBuild(m_group, build));
    if (m_headerContent && signature == m_headerSignature) return;
    m_headerSignature = signature;
    // The checkbox may be what changed the draft: the old rows go once its click is handled.
    replaceGroupPartLater(m_headerRows, m_headerContent);
    m_headerContent = new QWidget;
    auto *rows = new QVBoxLayout(m_headerContent);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(12);

    auto *first = new QBoxLayout(QBoxLayout::LeftToRight);
    first->setSpacing(10);
    m_nameRow = first;
    auto *lead = new QHBoxLayout;
    lead->setSpacing(10);
    m_nameLead = lead;
    auto *name = new VeskLabel(m_group.name, 19, QFont::Bold, VeskColor::ink);
    name->setElide(Qt::ElideRight);
    lead->addWidget(name);
    m_nameDot = showsNameDot() ? new TFPendingDot : nullptr;
    if (m_nameDot) lead->addWidget(m_nameDot);
    lead->addWidget(TFGroupParts::kindTag(m_group.isInternalGroup));
    lead->addStretch(1);
    first->addLayout(lead, 1);
    auto *actions = new QHBoxLayout;
    actions->setSpacing(10);
    m_nameActions = actions;
    m_rename = VeskOutlineButton::make(tr("이름 바꾸기"), QString(), false, 28, true, QString(), [this] { openRenameDialog(); });
    actions->addWidget(m_rename);
    m_delete = VeskOutlineButton::make(tr("그룹 삭제"), QString(), true, 28, m_controller.busyAction().isEmpty(), QString(),
                                       [this] { openDeleteDialog(); });
    actions->addWidget(m_delete);
    first->addLayout(actions);
    rows->addLayout(first);

    auto *second = new QHBoxLayout;
    second->setSpacing(8);
    second->addWidget(new VeskLabel(tr("받은 빌드"), 12, QFont::DemiBold, VeskColor::inkSecondary));
    m_chipTitles.clear();
    m_chipOverflow.clear();
    // The chips wrap rather than push the checkbox out at large text sizes.
    auto *chips = new QWidget;
    auto *flow = new FlowLayout(8, chips);
    flow->setContentsMargins(0, 0, 0, 0);
    for (const TFBuild &build : builds.mid(0, groupChipLimit)) {
        flow->addWidget(new GroupBuildChip(build, m_controller.buildDesk().hasPendingGroupBuild(m_group, build)));
        m_chipTitles << build.displayTitle();
    }
    if (builds.size() > groupChipLimit) m_chipOverflow = QStringLiteral("+%1").arg(builds.size() - groupChipLimit);
    if (builds.isEmpty()) m_chipOverflow = tr("없음");
    if (!m_chipOverflow.isEmpty()) {
        // As tall as a chip, so the text sits on the chips' middle.
        auto *box = new QWidget;
        auto *line = new QHBoxLayout(box);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(new VeskLabel(m_chipOverflow, 12, QFont::Normal, VeskColor::inkTertiary));
        VeskStyle::fitHeight(box, 22);
        flow->addWidget(box);
    }
    second->addWidget(chips, 1);
    second->addSpacing(8);
    m_autoDistribute = nullptr;
    m_autoDistributeDot = nullptr;
    if (m_group.isInternalGroup) {
        m_autoDistribute = TFGroupParts::checkBox(tr("새 빌드 자동 배포"), 12, VeskColor::inkSecondary);
        m_autoDistribute->setChecked(m_group.hasAccessToAllBuilds);
        connect(m_autoDistribute, &QCheckBox::toggled, this, [this](bool on) { m_controller.groupDesk().setAutoDistribute(on, m_group); });
        second->addWidget(m_autoDistribute);
        if (showsAutoDistributeDot()) {
            m_autoDistributeDot = new TFPendingDot;
            second->addWidget(m_autoDistributeDot);
        }
    }
    rows->addLayout(second);
    m_headerRows->addWidget(m_headerContent);
    arrangeNameRow();
}

bool TFGroupDetail::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_header && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        arrangeNameRow();
    return QWidget::eventFilter(watched, event);
}

// The rename and delete actions sit at the name's line end, and go under the name where the
// line is too short for both (large text, longer words) but the name alone would fit whole.
// A name too long even for a line of its own stays beside them, elided.
void TFGroupDetail::arrangeNameRow() {
    if (!m_nameRow || !m_nameLead || !m_nameActions || !m_header) return;
    const QMargins margins = m_headerRows->contentsMargins();
    const int room = m_header->width() - margins.left() - margins.right();
    const int lead = m_nameLead->sizeHint().width();
    const bool inLine = lead + m_nameRow->spacing() + m_nameActions->sizeHint().width() <= room || lead > room;
    const QBoxLayout::Direction direction = inLine ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (m_nameRow->direction() == direction) return;
    m_nameRow->setDirection(direction);
    m_nameRow->setAlignment(m_nameActions, inLine ? Qt::Alignment() : Qt::AlignLeft);
}

void TFGroupDetail::rebuildLinkContent() {
    const QString signature = QStringLiteral("%1|%2|%3|%4")
                                  .arg(m_group.publicLinkEnabled)
                                  .arg(m_group.publicLink)
                                  .arg(m_group.publicLinkLimitEnabled)
                                  .arg(showsLimitDot());
    if (m_linkContent && signature == m_linkSignature) return;
    m_linkSignature = signature;
    replaceGroupPartLater(m_linkHolder, m_linkContent);
    m_limitBox = nullptr;
    m_limitField = nullptr;
    m_limitDot = nullptr;
    m_linkContent = new QWidget;
    auto *column = new QVBoxLayout(m_linkContent);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    m_linkHolder->addWidget(m_linkContent);
    if (!m_group.publicLinkEnabled) {
        auto *text = new VeskLabel(tr("켜면 링크를 받은 누구나 이 그룹의 테스터가 될 수 있습니다. 베타 심사를 통과한 빌드가 있어야 설치할 수 "
                                      "있습니다."),
                                   12, QFont::Normal, VeskColor::inkSecondary);
        text->setWrap(true);
        column->addWidget(text);
        return;
    }
    if (m_group.publicLink.isEmpty()) {
        auto *text = new VeskLabel(tr("적용하면 링크가 만들어집니다."), 12, QFont::Normal, VeskColor::inkSecondary);
        text->setWrap(true);
        column->addWidget(text);
    } else {
        column->addWidget(new GroupLinkField(m_group.publicLink));
        auto *buttons = new QHBoxLayout;
        buttons->setSpacing(8);
        buttons->addWidget(VeskOutlineButton::make(tr("복사"), QString(), false, 28, true, QString(), [this] {
            TFGroupParts::copyText(m_group.publicLink);
            m_controller.setToastMessage(tr("공개 링크를 복사했습니다"));
        }));
        const QUrl url(m_group.publicLink, QUrl::StrictMode);
        if (opensInBrowser(m_group.publicLink))
            buttons->addWidget(VeskOutlineButton::make(tr("열기"), QString(), false, 28, true, QString(),
                                                       [url] { QDesktopServices::openUrl(url); }));
        buttons->addStretch(1);
        column->addLayout(buttons);
    }
    column->addWidget(new TFHairline(Qt::Horizontal));

    // The switch, then the field inside its words; where the column is too narrow for both, or
    // a language's words run long, the field goes to a line of its own.
    auto *limit = new FlowLayout(8, 6, FlowLayout::WidthReport::given);
    auto *countRow = new QWidget(m_linkContent);
    auto *switchRow = new LimitSwitchRow(countRow, m_linkContent);
    QHBoxLayout *switchLine = WidgetBox::rowLayout(8, switchRow);
    m_limitBox = TFGroupParts::checkBox(tr("인원 제한"), 12);
    m_limitBox->setChecked(m_group.publicLinkLimitEnabled);
    connect(m_limitBox, &QCheckBox::toggled, this, [this](bool on) {
        m_controller.groupDesk().setPublicLinkLimit(on, limitForToggle(m_limitText, m_group.publicLinkLimit), m_group);
    });
    switchLine->addWidget(m_limitBox);
    if (showsLimitDot()) {
        m_limitDot = new TFPendingDot;
        switchLine->addWidget(m_limitDot);
    }
    QHBoxLayout *countLine = WidgetBox::rowLayout(8, countRow);
    auto *limitBefore = new VeskLabel(QString(), 12, QFont::Normal, VeskColor::inkSecondary, countRow);
    auto *limitAfter = new VeskLabel(QString(), 12, QFont::Normal, VeskColor::inkSecondary, countRow);
    m_limitField = TFGroupParts::field(QStringLiteral("100"), 12, true);
    m_limitField->setText(m_limitText);
    m_limitField->setAccessibleName(m_limitBox->text());
    m_limitField->setEnabled(m_group.publicLinkLimitEnabled);
    // The words around the field follow the count typed, so "1 tester" and "100 testers" both read right.
    const auto showLimitWords = [before = limitBefore, after = limitAfter](const QString &text) {
        const LimitWords words = limitWords(limitForSubmit(text));
        before->setText(words.before);
        before->setVisible(!words.before.isEmpty());
        after->setText(words.after);
        after->setVisible(!words.after.isEmpty());
    };
    connect(m_limitField, &QLineEdit::textChanged, this, [this, showLimitWords](const QString &text) {
        m_limitText = text;
        showLimitWords(text);
    });
    connect(m_limitField, &QLineEdit::returnPressed, this,
            [this] { m_controller.groupDesk().setPublicLinkLimit(true, limitForSubmit(m_limitText), m_group); });
    QWidget *field = TFGroupParts::framed(m_limitField);
    // Room for the largest limit App Store Connect takes, in the field's own font, past the
    // chrome's margins.
    VeskStyle::fitWidth(field, 70, QStringLiteral("10000"), [edit = m_limitField] { return edit->font(); }, 30);
    countLine->addWidget(limitBefore);
    countLine->addWidget(field);
    countLine->addWidget(limitAfter);
    showLimitWords(m_limitText);
    limit->addWidget(switchRow);
    limit->addWidget(countRow);
    column->addLayout(limit);
}

VeskDialog *TFGroupDetail::openRenameDialog() {
    m_renameText = m_group.name;
    QPointer<TFGroupDetail> self(this);
    VeskDialogField field{tr("이름"), m_renameText, [self](const QString &text) {
                              if (self) self->m_renameText = text;
                          }};
    return VeskDialog::present(this, tr("그룹 이름 바꾸기"), tr("적용할 때 App Store Connect 에 반영됩니다."), field,
                        {{tr("이름 바꾸기"), VeskDialogAction::Role::normal, [self] {
                              if (self) self->m_controller.groupDesk().renameGroup(self->m_group, self->m_renameText);
                          }}});
}

VeskDialog *TFGroupDetail::openDeleteDialog() {
    QPointer<TFGroupDetail> self(this);
    const TFGroup group = m_group;
    TestFlightController *controller = &m_controller;
    return VeskDialog::present(this, tr("「%1」 그룹을 지울까요?").arg(group.name),
                        tr("App Store Connect 에서 바로 지웁니다. 이 그룹의 테스터는 그룹을 통해 받은 빌드를 더 이상 받지 못합니다."),
                        std::nullopt,
                        {{tr("그룹 삭제"), VeskDialogAction::Role::destructive, [controller, group] { controller->groupDesk().deleteGroup(group); }}});
}
