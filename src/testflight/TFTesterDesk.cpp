#include "testflight/TFTesterDesk.h"

#include "testflight/TestFlightController.h"

#include "appstoreconnect/AppleConnectClient.h"

#include "base/TextRules.h"
#include "platform/TextLines.h"

#include <algorithm>

namespace {

QSet<QString> lowerEmails(const QList<TFTester> &testers) {
    QSet<QString> emails;
    for (const TFTester &t : testers)
        emails.insert(t.email.toLower());
    return emails;
}

} // namespace

TFTesterDesk::TFTesterDesk(TestFlightController &owner, TestFlightAPI api) : m_owner(owner), m_api(std::move(api)) {}

void TFTesterDesk::reset() {
    m_testers.clear();
    m_users.reset();
    m_usersError.clear();
}

QString TFTesterDesk::TesterRow::id() const {
    if (const auto *tester = std::get_if<std::pair<TFTester, bool>>(&value)) return tester->first.id;
    return QStringLiteral("add|") + std::get<TFTesterAddDraft>(value).email.toLower();
}

std::optional<QList<TFTesterDesk::TesterRow>> TFTesterDesk::testerRows(const QString &groupID) const {
    const auto loaded = m_testers.constFind(groupID);
    if (loaded == m_testers.constEnd()) return std::nullopt;
    QList<TFTesterAddDraft> adds;
    for (const TFTesterAddDraft &e : m_owner.draft().testerAdds)
        if (e.groupID == groupID) adds << e;
    TFTesterAddDraft::sortByEmail(adds);
    QList<TesterRow> rows;
    for (const TFTesterAddDraft &e : adds)
        rows << TesterRow{e};
    for (const TFTester &t : *loaded)
        rows << TesterRow{std::pair(t, m_owner.draft().testerRemovals.contains(groupID + QLatin1Char('|') + t.id))};
    return rows;
}

QCoro::Task<void> TFTesterDesk::loadTestersIfNeeded(QString groupID) {
    if (m_testers.contains(groupID)) co_return;
    co_await loadTesters(groupID);
}

QCoro::Task<void> TFTesterDesk::loadTesters(QString groupID) {
    if (!m_owner.credentials()) co_return;
    const AppleConnectCredentials key = *m_owner.credentials();
    const ResultGuard guard = m_owner.forConfiguration();
    ++m_loadingTesters;
    Q_EMIT testersChanged();
    std::optional<QList<TFTester>> read;
    QString failure;
    for (bool again = true; again;) {
        const ResultGuard unchanged = m_owner.beforeActions();
        read.reset();
        failure.clear();
        try {
            read = co_await m_api.fetchTesters(groupID, key);
        } catch (const std::exception &error) {
            failure = AppleConnectClient::userMessage(error);
        }
        // A list read while an invitation or removal went out may not hold it yet.
        again = guard.stillCurrent() && !unchanged.stillCurrent();
    }
    if (!guard.ownerAlive()) co_return;
    m_loadingTesters = std::max(0, m_loadingTesters - 1);
    if (guard.stillCurrent()) {
        if (read)
            m_testers.insert(groupID, *read);
        else
            m_owner.setErrorText(failure);
    }
    Q_EMIT testersChanged();
}

QCoro::Task<void> TFTesterDesk::resendInvitation(TFTester tester) {
    if (!m_owner.appID()) co_return;
    const QString appID = *m_owner.appID();
    TestFlightController::ActionBody body = [this, appID, tester](AppleConnectCredentials key) -> QCoro::Task<void> {
        co_await m_api.resendInvitation(appID, tester.id, key);
    };
    // A closure handed over inside the co_await expression is destroyed twice by g++ 12.
    co_await m_owner.runAction(tr("초대 다시 보내는 중…"), tr("%1 에 초대를 다시 보냈습니다").arg(tester.email),
                               std::move(body));
}

void TFTesterDesk::setTesterRemoval(const TFTester &tester, const TFGroup &group, bool remove) {
    const TFTesterRemovalDraft entry{group.id, group.name, tester.id, tester.displayName(), tester.email};
    m_owner.editDraft([&](TFDraft &draft) {
        if (remove)
            draft.testerRemovals.insert(entry.key(), entry);
        else
            draft.testerRemovals.remove(entry.key());
    });
}

void TFTesterDesk::removePendingAdd(const TFTesterAddDraft &add) {
    m_owner.editDraft([&](TFDraft &draft) { draft.dropTesterAdd(add.key()); });
}

QCoro::Task<void> TFTesterDesk::loadUsers() {
    if (m_users || !m_owner.credentials()) co_return;
    const ResultGuard guard = m_owner.forConfiguration();
    std::optional<QList<TFUser>> read;
    QString failure;
    try {
        read = co_await m_api.fetchUsers(*m_owner.credentials());
    } catch (const std::exception &error) {
        failure = AppleConnectClient::userMessage(error);
    }
    if (!guard.stillCurrent()) co_return;
    // A failed read is not repeated for this app: the picker offers nobody and addresses can be
    // typed by hand.
    m_users = read.value_or(QList<TFUser>());
    m_usersError =
        read ? QString()
             : tr("App Store Connect 사용자 목록을 읽지 못했습니다. 사용자 목록은 Admin 역할 키로 읽을 수 있습니다 — "
                  "이메일을 직접 입력해도 됩니다.") +
                   QLatin1Char('\n') + failure;
    Q_EMIT testersChanged();
}

QList<TFUser> TFTesterDesk::pickableUsers(const QString &groupID) const {
    QSet<QString> taken = lowerEmails(m_testers.value(groupID));
    for (const TFTesterAddDraft &e : m_owner.draft().testerAdds)
        if (e.groupID == groupID) taken.insert(e.email.toLower());
    QList<TFUser> users;
    for (const TFUser &u : m_users.value_or(QList<TFUser>()))
        if (!taken.contains(u.username.toLower())) users << u;
    return users;
}

void TFTesterDesk::stagePendingAdds(const QList<TFTesterAddDraft> &adds) {
    m_owner.editDraft([&](TFDraft &draft) {
        for (const TFTesterAddDraft &add : adds)
            draft.testerAdds.insert(add.key(), add);
    });
}

void TFTesterDesk::addInternalTesters(const QList<TFUser> &users, const TFGroup &group) {
    QList<TFTesterAddDraft> adds;
    for (const TFUser &u : users)
        adds << TFTesterAddDraft{group.id, group.name, u.username, u.firstName, u.lastName};
    stagePendingAdds(adds);
}

void TFTesterDesk::stagePendingAdd(const QString &email, const QString &firstName, const QString &lastName,
                                   const TFGroup &group) {
    stagePendingAdds(
        {TFTesterAddDraft{group.id, group.name, email, TextRules::trimmed(firstName, TextRules::TrimSet::whitespace),
                          TextRules::trimmed(lastName, TextRules::TrimSet::whitespace)}});
}

bool TFTesterDesk::addExternalTester(const QString &email, const QString &firstName, const QString &lastName,
                                     const TFGroup &group) {
    const QString address = TextRules::trimmed(email, TextRules::TrimSet::whitespace);
    if (!isPlausibleEmail(address)) {
        m_owner.setErrorText(tr("이메일 주소를 확인하세요."));
        return false;
    }
    const auto loaded = m_testers.constFind(group.id);
    if (loaded != m_testers.constEnd() && lowerEmails(*loaded).contains(address.toLower())) {
        //: %1 is the address with its particle: "kim@example.com 은".
        m_owner.setErrorText(
            tr("%1 이미 이 그룹에 있습니다.").arg(TextRules::withParticle(address, TextRules::Particle::topic)));
        return false;
    }
    stagePendingAdd(address, firstName, lastName, group);
    return true;
}

bool TFTesterDesk::isPlausibleEmail(const QString &text) {
    if (text.contains(QLatin1Char(' '))) return false;
    const QString address = TextRules::trimmed(text, TextRules::TrimSet::whitespace);
    // Control characters, zero-width marks and other blanks are invisible in the list and in the
    // plan, and no mail server takes them: such an address is refused however it was pasted.
    const bool hidden = std::any_of(address.begin(), address.end(), [](QChar c) {
        const QChar::Category category = c.category();
        return c.isSpace() || category == QChar::Other_Control || category == QChar::Other_Format;
    });
    if (hidden) return false;
    const QStringList pieces = address.split(QLatin1Char('@'), Qt::SkipEmptyParts);
    if (pieces.size() != 2) return false;
    return pieces[1].contains(QLatin1Char('.')) && !pieces[1].endsWith(QLatin1Char('.'));
}

std::optional<TFTesterDesk::CSVEntry> TFTesterDesk::parseTesterCSVLine(const QString &line) {
    QStringList fields = line.split(QLatin1Char(','));
    for (QString &field : fields)
        field = TextRules::trimmed(field, u" \t\"");
    const auto email = std::find_if(fields.begin(), fields.end(), &TFTesterDesk::isPlausibleEmail);
    if (email == fields.end()) return std::nullopt;
    const QString address = *email;
    QStringList others;
    for (const QString &field : fields)
        if (field != address) others << field;
    return CSVEntry{address, others.value(0), others.value(1)};
}

QList<TFTesterDesk::CSVEntry> TFTesterDesk::parseTesterCSV(const QString &text) {
    QList<CSVEntry> entries;
    // Spreadsheets save UTF-8 with a byte-order mark, which would stick to the first address.
    const QString body = text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text;
    for (const QString &line : TextLines::split(body))
        if (const std::optional<CSVEntry> entry = parseTesterCSVLine(line)) entries << *entry;
    return entries;
}

void TFTesterDesk::importTestersCSV(const QList<CSVEntry> &entries, const TFGroup &group) {
    if (entries.isEmpty()) {
        m_owner.setErrorText(tr("CSV 에서 이메일을 찾지 못했습니다."));
        return;
    }
    const QSet<QString> taken = lowerEmails(m_testers.value(group.id));
    QList<TFTesterAddDraft> adds;
    QSet<QString> staged;
    for (const CSVEntry &e : entries)
        if (!taken.contains(e.email.toLower())) {
            adds << TFTesterAddDraft{group.id, group.name, e.email, e.firstName, e.lastName};
            staged.insert(adds.last().key());
        }
    stagePendingAdds(adds);
    // Counted as the draft holds them: one tester per address, whatever its letter case.
    m_owner.setToastMessage(tr("테스터 %1명을 담았습니다. 적용하면 초대합니다.").arg(staged.size()));
}
