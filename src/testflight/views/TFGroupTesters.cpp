#include "testflight/views/TFGroupTesters.h"

#include "base/TextRules.h"
#include "kit/VeskTextScale.h"
#include "testflight/views/TFGroupParts.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"
#include "ui/VeskSymbolButton.h"
#include "ui/VeskTextSelection.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {
constexpr double testerStateWidth = 96;
constexpr double testerMethodWidth = 80;
constexpr double testerControlWidth = 28;

// A name with a line through it: the tester leaves the group once the draft is applied.
class TesterStruckName : public VeskLabel {
public:
    using VeskLabel::VeskLabel;

protected:
    void paintEvent(QPaintEvent *event) override {
        VeskLabel::paintEvent(event);
        QPainter painter(this);
        const QFontMetricsF metrics(currentFont());
        const double width = std::min<double>(metrics.horizontalAdvance(text()), this->width());
        const double y = std::round(height() / 2.0) + 0.5;
        painter.setPen(QPen(VeskPalette::inkTertiary(), 1));
        painter.drawLine(QPointF(0, y), QPointF(width, y));
    }
};

// A column of the table: its width in points, grown with the text so its texts stay whole.
QWidget *testerColumn(QWidget *content, double points) {
    auto *cell = new QWidget;
    auto *layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    if (content) layout->addWidget(content, 0, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addStretch(1);
    VeskStyle::follow(cell, [cell, points] {
        cell->setFixedWidth(int(std::lround(points * std::max(1.0, VeskTextScale::factor()))));
    });
    return cell;
}

QHBoxLayout *testerTableLine(QWidget *line, int vertical) {
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, vertical, 0, vertical);
    row->setSpacing(12);
    return row;
}
} // namespace

VeskColor tfTesterStateColor(const TFTester &tester) {
    const QString state = tester.state.toUpper();
    if (state == QLatin1String("INSTALLED")) return VeskColor::ok;
    if (state == QLatin1String("INVITED") || state == QLatin1String("NOT_INVITED")) return VeskColor::orange;
    if (state == QLatin1String("REVOKED")) return VeskColor::bad;
    return VeskColor::inkSecondary;
}

QString tfInviteMethod(const TFTester &tester) {
    return tester.inviteType.toUpper() == QLatin1String("PUBLIC_LINK") ? TFGroupTesters::tr("공개 링크")
                                                                       : TFGroupTesters::tr("이메일");
}

TFGroupTesters::TFGroupTesters(TestFlightController &controller, const TFGroup &group, QString *search, QWidget *parent)
    : TFCard(QString(), QStringLiteral("person.2"), parent), m_controller(controller), m_group(group), m_searchText(search) {
    // The card's own title label is its first; it carries the count.
    const QList<VeskLabel *> labels = findChildren<VeskLabel *>(Qt::FindDirectChildrenOnly);
    if (!labels.isEmpty()) m_title = labels.first();
    m_search = TFGroupParts::field(tr("이름 · 이메일 검색"), 12);
    m_search->setText(*m_searchText);
    QWidget *searchBox = TFGroupParts::framed(m_search);
    VeskStyle::follow(searchBox, [searchBox] { searchBox->setFixedWidth(int(std::lround(180 * VeskTextScale::factor()))); });
    trailingLayout()->addWidget(searchBox);
    m_reload = VeskSymbolButton::make(QStringLiteral("arrow.clockwise"), 12, QFont::DemiBold, true, tr("테스터 다시 읽기"),
                                      [this] { m_controller.loadTesters(m_group.id); });
    m_reload->setAccessibleName(tr("테스터 다시 읽기"));
    trailingLayout()->addWidget(m_reload);
    m_holder = new QVBoxLayout;
    m_holder->setContentsMargins(0, 0, 0, 0);
    contentLayout()->addLayout(m_holder);
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        *m_searchText = text;
        refresh();
    });
    connect(&controller, &TestFlightController::changed, this, &TFGroupTesters::refresh);
    refresh();
}

void TFGroupTesters::setGroup(const TFGroup &group) {
    m_group = group;
    refresh();
}

QString TFGroupTesters::title() const { return m_title ? m_title->text() : QString(); }

bool TFGroupTesters::matches(const TestFlightController::TesterRow &row, const QString &query) {
    if (query.isEmpty()) return true;
    QString text;
    if (const auto *tester = std::get_if<std::pair<TFTester, bool>>(&row.value))
        text = tester->first.displayName() + QLatin1Char(' ') + tester->first.email;
    else {
        const TFTesterAddDraft &add = std::get<TFTesterAddDraft>(row.value);
        text = add.displayName() + QLatin1Char(' ') + add.email;
    }
    return text.toLower().contains(query);
}

void TFGroupTesters::refresh() {
    m_reload->setEnabled(!m_controller.isLoadingTesters());
    const qsizetype count = m_controller.testers().value(m_group.id).size();
    if (m_title) m_title->setText(tr("테스터 %1").arg(count));

    const std::optional<QList<TestFlightController::TesterRow>> rows = m_controller.testerRows(m_group.id);
    const QString query = TextRules::trimmed(*m_searchText, TextRules::TrimSet::spacesAndTabs).toLower();
    QList<TestFlightController::TesterRow> shown;
    if (rows)
        for (const TestFlightController::TesterRow &row : *rows)
            if (matches(row, query)) shown << row;
    const Content content = !rows               ? Content::loading
                            : !shown.isEmpty()  ? Content::table
                            : rows->isEmpty()   ? Content::noTesters
                                                : Content::noMatch;
    // Rebuilt only when what it shows changed, so an open menu survives unrelated news.
    QString signature = QString::number(int(content)) + (m_controller.busyAction().isEmpty() ? u'-' : u'b');
    for (const TestFlightController::TesterRow &row : shown) {
        signature += QLatin1Char('\n') + row.id();
        if (const auto *tester = std::get_if<std::pair<TFTester, bool>>(&row.value))
            signature += QStringLiteral("|%1|%2|%3|%4|%5").arg(tester->second).arg(tester->first.displayName(), tester->first.email,
                                                                                 tester->first.state, tester->first.inviteType);
        else signature += QLatin1Char('|') + std::get<TFTesterAddDraft>(row.value).displayName();
    }
    if (m_body && signature == m_signature) return;
    m_signature = signature;
    m_content = content;
    m_shownIDs.clear();
    // A row's own button or menu item may be what changed the draft: the old table goes once
    // that click has been handled.
    if (m_body) {
        m_holder->removeWidget(m_body);
        m_body->hide();
        m_body->deleteLater();
    }
    m_body = new QWidget;
    auto *body = new QVBoxLayout(m_body);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    if (content == Content::loading) {
        auto *indicator = new VeskLoadingIndicator(std::nullopt, 36);
        indicator->setMinimumHeight(120);
        body->addWidget(indicator);
    } else if (content != Content::table) {
        auto *text = new VeskLabel(content == Content::noMatch ? tr("조건에 맞는 테스터가 없습니다.")
                                                               : tr("아직 테스터가 없습니다. 오른쪽에서 초대하세요."),
                                   12.5, QFont::Normal, VeskColor::inkTertiary);
        text->setAlignment(Qt::AlignCenter);
        text->setWrap(true);
        text->setMinimumHeight(80);
        body->addWidget(text);
    } else {
        auto *header = new QWidget;
        QHBoxLayout *line = testerTableLine(header, 6);
        const auto headerText = [](const QString &text) { return new VeskLabel(text, 11, QFont::DemiBold, VeskColor::inkTertiary); };
        line->addWidget(headerText(tr("테스터")), 1);
        line->addWidget(testerColumn(headerText(tr("상태")), testerStateWidth));
        line->addWidget(testerColumn(headerText(tr("초대 방식")), testerMethodWidth));
        line->addWidget(testerColumn(nullptr, testerControlWidth));
        body->addWidget(header);
        body->addWidget(new TFHairline(Qt::Horizontal));
        for (const TestFlightController::TesterRow &row : shown) {
            QWidget *widget = nullptr;
            if (const auto *tester = std::get_if<std::pair<TFTester, bool>>(&row.value))
                widget = testerRow(tester->first, tester->second);
            else widget = pendingRow(std::get<TFTesterAddDraft>(row.value));
            widget->setObjectName(row.id());
            body->addWidget(widget);
            body->addWidget(new TFHairline(Qt::Horizontal));
            m_shownIDs << row.id();
        }
    }
    m_holder->addWidget(m_body);
}

QWidget *TFGroupTesters::pendingRow(const TFTesterAddDraft &add) {
    auto *widget = new QWidget;
    QHBoxLayout *line = testerTableLine(widget, 8);
    auto *names = new QVBoxLayout;
    names->setSpacing(2);
    auto *name = new VeskLabel(TextRules::shownName(add.displayName()), 13, QFont::DemiBold, VeskColor::ink);
    name->setElide(Qt::ElideRight);
    auto *email = new VeskLabel(add.email, 11.5, QFont::Normal, VeskColor::inkTertiary);
    email->setElide(Qt::ElideRight);
    names->addWidget(name);
    names->addWidget(email);
    line->addLayout(names, 1);
    line->addWidget(testerColumn(new VeskTag(tr("초대 예정"), VeskColor::orange), testerStateWidth));
    line->addWidget(testerColumn(new VeskLabel(tr("이메일"), 12, QFont::Normal, VeskColor::inkSecondary), testerMethodWidth));
    VeskSymbolButton *cancel = VeskSymbolButton::make(QStringLiteral("xmark.circle"), 13, QFont::Normal, true, tr("초대 취소"),
                                                      [c = &m_controller, add] { c->removePendingAdd(add); });
    cancel->setAccessibleName(tr("%1 초대 취소").arg(add.email));
    cancel->setObjectName(QStringLiteral("cancel"));
    line->addWidget(testerColumn(cancel, testerControlWidth));
    return widget;
}

QWidget *TFGroupTesters::testerRow(const TFTester &tester, bool removing) {
    auto *widget = new QWidget;
    QHBoxLayout *line = testerTableLine(widget, 8);
    auto *names = new QVBoxLayout;
    names->setSpacing(2);
    const QString shown = TextRules::shownName(tester.displayName());
    VeskLabel *name = removing ? new TesterStruckName(shown, 13, QFont::DemiBold, VeskColor::inkTertiary)
                               : new VeskLabel(shown, 13, QFont::DemiBold, VeskColor::ink);
    name->setElide(Qt::ElideRight);
    auto *email = new VeskSelectableText(tester.email, 11.5, QFont::Normal, VeskColor::inkTertiary);
    email->setMaxLines(1);
    names->addWidget(name);
    names->addWidget(email);
    line->addLayout(names, 1);
    VeskTag *tag = removing ? new VeskTag(tr("뺄 예정"), VeskColor::bad)
                            : new VeskTag(tester.stateTitle(), tfTesterStateColor(tester));
    line->addWidget(testerColumn(tag, testerStateWidth));
    line->addWidget(testerColumn(new VeskLabel(tfInviteMethod(tester), 12, QFont::Normal, VeskColor::inkSecondary), testerMethodWidth));

    auto *more = new QToolButton;
    more->setAutoRaise(true);
    more->setPopupMode(QToolButton::InstantPopup);
    more->setStyleSheet(QStringLiteral("QToolButton::menu-indicator{image:none;width:0}"));
    more->setAccessibleName(tr("%1 더 보기").arg(tester.displayName()));
    more->setCursor(Qt::PointingHandCursor);
    VeskStyle::follow(more, [more] {
        const int side = int(std::ceil(VeskSymbol::sideFor(12, false)));
        more->setIcon(VeskSymbol::icon(QStringLiteral("ellipsis"), VeskPalette::inkSecondary(), side));
        more->setIconSize(QSize(side, side));
    });
    auto *menu = new QMenu(more);
    QAction *resend = menu->addAction(tr("초대 다시 보내기"), this, [c = &m_controller, tester] { c->resendInvitation(tester); });
    resend->setEnabled(!removing && tester.state.toUpper() != QLatin1String("INSTALLED") && m_controller.busyAction().isEmpty());
    menu->addAction(tr("이메일 복사"), this, [email = tester.email] { TFGroupParts::copyText(email); });
    menu->addSeparator();
    if (removing)
        menu->addAction(tr("빼기 취소"), this, [this, tester] { m_controller.setTesterRemoval(tester, m_group, false); });
    else
        menu->addAction(tr("그룹에서 빼기"), this, [this, tester] { m_controller.setTesterRemoval(tester, m_group, true); });
    more->setMenu(menu);
    line->addWidget(testerColumn(more, testerControlWidth));
    return widget;
}

QWidget *TFGroupTesters::row(const QString &id) const {
    if (!m_body) return nullptr;
    for (QWidget *child : m_body->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->objectName() == id) return child;
    return nullptr;
}

QMenu *TFGroupTesters::menu(const QString &id) const {
    QWidget *widget = row(id);
    return widget ? widget->findChild<QMenu *>() : nullptr;
}

QAbstractButton *TFGroupTesters::cancelButton(const QString &id) const {
    QWidget *widget = row(id);
    return widget ? widget->findChild<QAbstractButton *>(QStringLiteral("cancel")) : nullptr;
}
