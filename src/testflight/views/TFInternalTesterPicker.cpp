#include "testflight/views/TFInternalTesterPicker.h"

#include "base/SearchQuery.h"
#include "base/TextRules.h"
#include "kit/VeskPalette.h"
#include "testflight/TFTesterDesk.h"
#include "testflight/views/TFCommonViews.h"
#include "testflight/views/TFExternalTesterForm.h"
#include "testflight/views/TFGroupParts.h"
#include "ui/FieldLength.h"
#include "ui/LayoutEmptying.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFitScroll.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include <utility>

namespace {
constexpr double userBoxPoints = 14;
constexpr int userListMaxHeight = 260;
} // namespace

TFUserRow::TFUserRow(const TFUser &user, QWidget *parent) : QAbstractButton(parent), m_id(user.id) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAccessibleName(user.displayName());
    auto *row = new QHBoxLayout(this);
    // The box is painted in the left margin; the texts start after it.
    row->setContentsMargins(int(VeskSymbol::sideFor(userBoxPoints, false)) + 10, 6, 0, 6);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *name = new VeskLabel(TextRules::shownName(user.displayName()), 12.5, QFont::DemiBold, VeskColor::ink);
    name->setElide(Qt::ElideRight);
    auto *login = new VeskLabel(user.username, 11, QFont::Normal, VeskColor::inkTertiary);
    login->setElide(Qt::ElideRight);
    texts->addWidget(name);
    texts->addWidget(login);
    row->addLayout(texts, 1);
    row->addSpacing(4);
    VeskStyle::follow(this);
}

QSize TFUserRow::sizeHint() const { return layout()->sizeHint(); }

QSize TFUserRow::minimumSizeHint() const { return layout()->minimumSize(); }

void TFUserRow::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = VeskSymbol::sideFor(userBoxPoints, false);
    const QRectF box(0, (height() - side) / 2, side, side);
    if (isChecked())
        VeskSymbol::paint(painter, QStringLiteral("checkmark.square.fill"), box, VeskPalette::accent());
    else
        VeskSymbol::paint(painter, QStringLiteral("square"), box, VeskPalette::inkTertiary());
    painter.fillRect(QRectF(0, height() - 1, width(), 1), VeskPalette::hairline());
}

TFInternalTesterPicker::TFInternalTesterPicker(TFTesterDesk &desk, const TFGroup &group, QWidget *parent)
    : TFCard(tr("사용자에서 추가"), QStringLiteral("person.badge.plus"), parent), m_desk(desk), m_group(group) {
    auto *note = new VeskLabel(tr("내부 그룹에는 이 팀의 App Store Connect 사용자만 넣을 수 있습니다."), 11.5, QFont::Normal,
                               VeskColor::inkTertiary);
    note->setWrap(true);
    contentLayout()->addWidget(note);
    m_body = new QVBoxLayout;
    m_body->setContentsMargins(0, 0, 0, 0);
    contentLayout()->addLayout(m_body);
    tfRedrawOn(desk.owner(), {TFShown::draft, TFShown::testers}, this, [this] { refresh(); });
    refresh();
}

void TFInternalTesterPicker::setGroup(const TFGroup &group) {
    m_group = group;
    if (m_fields) m_fields->setGroup(group);
}

void TFInternalTesterPicker::showEvent(QShowEvent *event) {
    TFCard::showEvent(event);
    if (m_asked) return;
    // Once per card: the controller keeps the list (or its failure) for the app.
    m_asked = true;
    m_desk.loadUsers();
}

void TFInternalTesterPicker::refresh() {
    State state = State::list;
    if (!m_desk.users())
        state = State::loading;
    else if (!m_desk.usersError().isEmpty())
        state = State::failed;
    else if (m_desk.pickableUsers(m_group.id).isEmpty())
        state = State::nobody;
    if (!m_built || state != m_state) rebuildBody(state);
    if (m_state == State::list) refreshRows();
}

void TFInternalTesterPicker::rebuildBody(State state) {
    m_built = true;
    m_state = state;
    // The add button may be what emptied the list: the old content goes once its click is handled.
    if (m_content) {
        m_body->removeWidget(m_content);
        m_content->hide();
        m_content->deleteLater();
    }
    m_search = nullptr;
    m_scroll = nullptr;
    m_rowsLayout = nullptr;
    m_rows.clear();
    m_rowIDs.clear();
    m_count = nullptr;
    m_add = nullptr;
    m_fields = nullptr;
    m_content = new QWidget;
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    switch (state) {
    case State::loading: {
        auto *indicator = new VeskLoadingIndicator(std::nullopt, 32);
        indicator->setMinimumHeight(100);
        column->addWidget(indicator);
        break;
    }
    case State::failed:
        column->addWidget(new VeskNotice(m_desk.usersError(), VeskTone::warn));
        m_fields = new TFExternalTesterFields(m_desk.owner(), m_group);
        column->addWidget(m_fields);
        break;
    case State::list: {
        m_search = TFGroupParts::field(tr("이름 · 이메일 검색"), 12);
        FieldLength::hold(m_search, FieldLength::search);
        m_search->setText(m_searchText);
        connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) {
            m_searchText = text;
            refreshRows();
        });
        column->addWidget(TFGroupParts::framed(m_search));
        auto *list = new QWidget;
        m_rowsLayout = new QVBoxLayout(list);
        m_rowsLayout->setContentsMargins(0, 0, 0, 0);
        m_rowsLayout->setSpacing(0);
        m_scroll = new VeskFitScroll(list, userListMaxHeight);
        column->addWidget(m_scroll);
        m_count = new VeskLabel(QString(), 12, QFont::Normal, VeskColor::inkSecondary);
        m_add = new VeskFilledButton(tr("초대할 테스터로 담기"), 30);
        connect(m_add, &QAbstractButton::clicked, this, &TFInternalTesterPicker::addSelected);
        column->addWidget(new TFSplitRow(m_count, m_add));
        break;
    }
    case State::nobody: {
        auto *text = new VeskLabel(tr("추가할 수 있는 사용자가 없습니다. 모두 이 그룹에 있거나 담아 두었습니다."), 12, QFont::Normal,
                                   VeskColor::inkSecondary);
        text->setWrap(true);
        column->addWidget(text);
        break;
    }
    }
    m_body->addWidget(m_content);
}

QList<TFUser> TFInternalTesterPicker::shownUsers(const QList<TFUser> &offered) const {
    const SearchQuery query(TextRules::trimmed(m_searchText, TextRules::TrimSet::whitespaceAndNewlines));
    if (query.isEmpty()) return offered;
    QList<TFUser> shown;
    for (const TFUser &user : offered)
        if (query.foundIn(user.displayName() + QLatin1Char(' ') + user.username)) shown << user;
    return shown;
}

void TFInternalTesterPicker::refreshRows() {
    const QList<TFUser> shown = shownUsers(m_desk.pickableUsers(m_group.id));
    QStringList ids;
    for (const TFUser &user : shown) ids << user.id;
    if (ids != m_rowIDs) {
        LayoutEmptying::removeEach(m_rowsLayout, m_rows, LayoutEmptying::Disposal::later);
        m_rows.clear();
        m_rowIDs = ids;
        int at = 0;
        for (const TFUser &user : shown) {
            auto *row = new TFUserRow(user);
            row->setChecked(m_selection.contains(user.id));
            connect(row, &QAbstractButton::toggled, this, [this, id = user.id](bool on) {
                if (on) m_selection.insert(id);
                else m_selection.remove(id);
                refreshFooter();
            });
            m_rowsLayout->insertWidget(at++, row);
            m_rows << row;
        }
    }
    refreshFooter();
}

void TFInternalTesterPicker::refreshFooter() {
    if (!m_count) return;
    m_count->setText(tr("%n명 선택", nullptr, int(m_selection.size())));
    m_add->setEnabled(!m_selection.isEmpty());
}

void TFInternalTesterPicker::addSelected() {
    // Every ticked user still offered, hidden by the search or not, in the list's order.
    QList<TFUser> chosen;
    for (const TFUser &user : m_desk.pickableUsers(m_group.id))
        if (m_selection.contains(user.id)) chosen << user;
    m_selection.clear();
    m_desk.addInternalTesters(chosen, m_group);
    refresh();
}
