#include "appstoreconnect/views/AppleAPIKeyManagerView.h"

#include "appstoreconnect/views/AppleAPIKeyManagerParts.h"
#include "platform/PlatformWords.h"
#include "ui/FlowLayout.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskForm.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"

#include <QDir>
#include <QHBoxLayout>
#include <QVBoxLayout>

// The detail of the API-keys tab when no form is open: the focused key set's card, or an
// introduction when there is none.

namespace {

using namespace AppleAPIKeyManagerParts;

QString homeAbbreviated(const QString &path) {
    const QString home = QDir::homePath();
    if (path == home)
        return QStringLiteral("~");
    if (path.startsWith(home + QLatin1Char('/')))
        return QStringLiteral("~") + path.mid(home.size());
    return path;
}

} // namespace

QWidget *AppleAPIKeyManagerView::buildCard(const AppleConnectCredentials &set) {
    const bool active = set.keyID == m_activeKey.keyID;
    const bool missing = keyFileMissing(set);
    const bool mismatch = set.keyFileNameMismatch();
    const bool reading = m_teamReadKeyID == set.keyID;
    auto *card = new Panel(m_detailArea);
    auto *column = card->column();

    auto *header = new QVBoxLayout;
    header->setSpacing(6);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    auto *title = new VeskLabel(shownName(set), 18, QFont::DemiBold, VeskColor::ink, card);
    title->setElide(Qt::ElideRight);
    titleRow->addWidget(title);
    if (active)
        titleRow->addWidget(new VeskBadge(tr("사용 중"), VeskBadge::Tone::ok, card));
    titleRow->addStretch(1);
    header->addLayout(titleRow);
    header->addWidget(wrapped(active ? tr("지금 쓰는 키입니다. 아래 기능이 이 키로 Apple 에 연결합니다.")
                                     : tr("저장만 해 둔 키입니다. 「이 키 사용」을 누르면 아래 기능이 이 키로 바뀝니다."),
                              12.5, QFont::Normal, VeskColor::inkSecondary, card));
    column->addLayout(header);

    auto *facts = new QVBoxLayout;
    facts->setSpacing(0);
    const QString team = !set.teamID.isEmpty() ? teamLine(set) : reading ? tr("Apple 에서 팀을 읽는 중…") : tr("아직 모름");
    facts->addWidget(new VeskKeyValueRow(tr("이름"), set.label.isEmpty() ? QStringLiteral("\u2014") : set.label, std::nullopt, false, 110, nullptr, card));
    facts->addWidget(new VeskKeyValueRow(QStringLiteral("Issuer ID"), set.issuerID, std::nullopt, true, 110, nullptr, card));
    facts->addWidget(new VeskKeyValueRow(QStringLiteral("Key ID"), set.keyID, mismatch ? std::optional(VeskTone::warn) : std::nullopt, true, 110,
                                         nullptr, card));
    facts->addWidget(new VeskKeyValueRow(tr(".p8 키 파일"), set.keyPath.isEmpty() ? QStringLiteral("\u2014") : homeAbbreviated(set.keyPath),
                                         missing ? VeskTone::bad : VeskTone::ok, false, 110, nullptr, card));
    facts->addWidget(new VeskKeyValueRow(tr("팀"), team, set.teamID.isEmpty() ? std::optional(VeskTone::warn) : std::nullopt, false, 110,
                                         nullptr, card));
    column->addLayout(facts);

    if (missing)
        column->addWidget(new VeskNotice(tr(".p8 파일을 찾을 수 없어 이 키로 Apple 에 연결할 수 없습니다. 「편집」에서 파일을 다시 고르세요."),
                                         VeskTone::bad, card));
    else if (mismatch)
        column->addWidget(new VeskNotice(tr("Key ID 와 .p8 파일 이름(AuthKey_<Key ID>.p8)이 다릅니다. 「편집」에서 맞춰 주세요."), VeskTone::warn, card));

    const QString trimmedTeam = set.teamID.trimmed();
    if (trimmedTeam.isEmpty() && !missing) {
        auto *prompt = new QVBoxLayout;
        prompt->setSpacing(8);
        const QString error = m_teamReadErrors.value(set.keyID);
        prompt->addWidget(new VeskNotice(error.isEmpty() ? tr("팀이 비어 있습니다. 「팀 읽기」로 Apple 에서 읽거나, 「편집」에서 팀을 고르세요.") : error,
                                         VeskTone::warn, card));
        auto *read = new VeskOutlineButton(reading ? tr("Apple 에서 팀을 읽는 중…") : tr("팀 읽기"), false, 28, card);
        read->setObjectName(QStringLiteral("readTeam"));
        read->setSymbol(QStringLiteral("person.2.badge.gearshape"));
        read->setEnabled(!m_teamReadKeyID);
        connect(read, &QAbstractButton::clicked, this, [this, set] { readTeam(set); });
        prompt->addWidget(read, 0, Qt::AlignLeft);
        column->addLayout(prompt);
    }

    auto *uses = new QVBoxLayout;
    uses->setSpacing(8);
    uses->addWidget(new VeskOverline(tr("이 키를 쓰는 기능"), card));
    // The tags wrap onto further lines rather than squeeze when the card is narrow.
    auto *tagsHost = new QWidget(card);
    auto *tags = new FlowLayout(6, tagsHost);
    for (const KeyUse &use : keyUses())
        tags->addWidget(new VeskTag(use.title, VeskColor::inkSecondary, std::nullopt, tagsHost));
    uses->addWidget(tagsHost);
    column->addLayout(uses);

    // The leading buttons wrap too, before any of them loses its title; "삭제" keeps the far end.
    auto *actions = new QHBoxLayout;
    actions->setSpacing(0);
    auto *leadingHost = new QWidget(card);
    auto *leading = new FlowLayout(8, leadingHost);
    if (!active) {
        auto *use = new VeskFilledButton(tr("이 키 사용"), 32, leadingHost);
        use->setObjectName(QStringLiteral("useKey"));
        use->setEnabled(!missing);
        if (missing)
            use->setToolTip(tr(".p8 파일을 찾을 수 없어 사용할 수 없습니다. 「편집」에서 파일을 한 번 다시 고르면 다음 실행부터 기억합니다."));
        connect(use, &QAbstractButton::clicked, this, [this, set] { useKey(set); });
        leading->addWidget(use);
    }
    auto *edit = new VeskOutlineButton(tr("편집"), false, 32, leadingHost);
    edit->setSymbol(QStringLiteral("pencil"));
    connect(edit, &QAbstractButton::clicked, this, [this, set] { startEdit(set); });
    leading->addWidget(edit);
    if (!missing) {
        auto *reveal = new VeskOutlineButton(PlatformWords::revealInFileManager(), false, 32, leadingHost);
        reveal->setObjectName(QStringLiteral("reveal"));
        reveal->setSymbol(QStringLiteral("folder"));
        const QString path = set.keyPath;
        connect(reveal, &QAbstractButton::clicked, this, [this, path] {
            if (m_services.revealFile)
                m_services.revealFile(path);
        });
        leading->addWidget(reveal);
    }
    actions->addWidget(leadingHost, 1);
    actions->addSpacing(8);
    auto *remove = new VeskOutlineButton(tr("삭제"), true, 32, card);
    const QString id = set.keyID;
    connect(remove, &QAbstractButton::clicked, this, [this, id] { requestDelete(id); });
    actions->addWidget(remove, 0, Qt::AlignTop);
    column->addLayout(actions);
    return card;
}

QWidget *AppleAPIKeyManagerView::buildIntro() {
    auto *card = new Panel(m_detailArea);
    auto *column = card->column();
    auto *header = new QHBoxLayout;
    header->setSpacing(10);
    header->addWidget(new VeskSymbolView(QStringLiteral("key"), 18, QFont::DemiBold, VeskColor::accent, true, 1.0, card));
    header->addWidget(wrapped(tr("App Store Connect API 키를 추가하세요"), 17, QFont::DemiBold, VeskColor::ink, card), 1);
    column->addLayout(header);
    column->addWidget(wrapped(tr("Dovenrik 는 Apple 계정 암호 대신 App Store Connect API 키로 개발자 계정에 연결합니다. 키가 있어야 아래 기능을 쓸 수 "
                                 "있습니다."),
                              12.5, QFont::Normal, VeskColor::inkSecondary, card));
    auto *features = new VeskSurface(QMargins(14, 14, 14, 14), 12, card);
    // Unaligned, the box's column gives each row the height its wrapped detail needs at the
    // row's real width; aligned to the top, it would keep the heights of its one-line ideal.
    features->contentLayout()->setAlignment(Qt::Alignment());
    for (const KeyUse &use : keyUses()) {
        // Each use is a widget of its own, so its wrapped detail asks for its height at the
        // width the row really has.
        auto *line = new QWidget(features);
        auto *row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(10);
        auto *symbol = new VeskSymbolView(use.symbol, 13, QFont::DemiBold, VeskColor::accent, true, 1.0, line);
        symbol->setFixedWidth(20);
        row->addWidget(symbol, 0, Qt::AlignTop);
        auto *textBox = new QWidget(line);
        auto *text = new QVBoxLayout(textBox);
        text->setContentsMargins(0, 0, 0, 0);
        text->setSpacing(2);
        text->addWidget(new VeskLabel(use.title, 12.5, QFont::DemiBold, VeskColor::ink, textBox));
        text->addWidget(wrapped(use.detail, 11.5, QFont::Normal, VeskColor::inkSecondary, textBox));
        row->addWidget(textBox, 1);
        features->contentLayout()->addWidget(line);
    }
    column->addWidget(features);
    //: %1 is this computer with its particle: "이 컴퓨터에만".
    column->addWidget(wrapped(tr("키 정보는 %1 저장되고, .p8 파일은 고른 자리에서 읽기만 합니다. 필요 없어지면 App Store Connect 에서 언제든 "
                                 "폐기할 수 있습니다.").arg(PlatformWords::thisComputer(PlatformWords::Particle::onlyAt)),
                              11.5, QFont::Normal, VeskColor::inkTertiary, card));
    auto *add = new VeskFilledButton(tr("새 키 추가"), 32, card);
    add->setSymbol(QStringLiteral("plus"));
    connect(add, &QAbstractButton::clicked, this, &AppleAPIKeyManagerView::startAdd);
    column->addWidget(add, 0, Qt::AlignLeft);
    return card;
}
