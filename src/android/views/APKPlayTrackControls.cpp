#include "android/views/APKPlayTrackControls.h"

#include "android/views/APKFormTexts.h"
#include "base/TextRules.h"
#include "kit/VeskTextScale.h"
#include "ui/FieldLength.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskForm.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

int playControlsScaled(double points) { return static_cast<int>(std::lround(points * VeskTextScale::factor())); }

VeskLabel *playCaption(const QString &text, VeskColor color, QWidget *parent) {
    auto *label = new VeskLabel(text, 11, QFont::Normal, color, parent);
    label->setWrap(true);
    return label;
}

} // namespace

// ---- track column -----------------------------------------------------------------------------------

bool APKTrackColumn::isLoadBlocked(const Inputs &inputs) { return !inputs.busyMessage.isEmpty() || inputs.pickerHint.has_value(); }

QString APKTrackColumn::loadHelp(const Inputs &inputs) {
    if (!inputs.busyMessage.isEmpty())
        return inputs.busyMessage;
    if (inputs.pickerHint)
        return *inputs.pickerHint;
    return tr("서비스 계정으로 Play 편집을 열어 트랙 이름을 받아 온 뒤 편집을 지웁니다 (아무것도 바꾸지 않습니다) · 패키지 %1")
        .arg(inputs.packageName);
}

APKTrackColumn::APKTrackColumn(const Inputs &inputs, QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("trackColumn"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    auto *line = new QHBoxLayout;
    line->setSpacing(8);
    // The menu box: the track's kind (or closed name) and a chevron; the items pick a track.
    m_menu = new QToolButton(this);
    m_menu->setObjectName(QStringLiteral("trackMenu"));
    m_menu->setPopupMode(QToolButton::InstantPopup);
    m_menu->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_menu->setAutoRaise(true);
    m_menu->setText(APKFormTexts::trackMenuLabel(inputs.track));
    m_menu->setToolTip(APKFormTexts::trackMenuHelp(inputs.loadedNames));
    m_menu->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    const bool filled = !TextRules::trimmed(inputs.track, TextRules::TrimSet::spacesAndTabs).isEmpty();
    VeskStyle::follow(m_menu, [this, filled] {
        m_menu->setFont(VeskFont::scaled(12));
        QPalette palette = m_menu->palette();
        palette.setColor(QPalette::ButtonText, VeskPalette::resolve(filled ? VeskColor::ink : VeskColor::inkTertiary));
        m_menu->setPalette(palette);
        m_menu->setIcon(QIcon(VeskSymbol::pixmap(QStringLiteral("chevron.down"), VeskSymbol::sideFor(10),
                                                 VeskPalette::resolve(VeskColor::inkTertiary), QFont::DemiBold)));
    });
    auto *menu = new QMenu(m_menu);
    const QString current = TextRules::trimmed(inputs.track, TextRules::TrimSet::whitespace);
    for (const PlayStoreTrackChoice &choice : APKFormTexts::trackMenuChoices(inputs.loadedNames)) {
        QAction *action = menu->addAction(choice.menuTitle());
        action->setCheckable(true);
        action->setChecked(choice.trackName() == current);
        const QString name = choice.trackName();
        connect(action, &QAction::triggered, this, [this, name] { emit trackChosen(name); });
    }
    m_menu->setMenu(menu);
    auto *menuChrome = new VeskFieldChrome(m_menu, false, this);
    VeskStyle::follow(menuChrome, [menuChrome] { menuChrome->setFixedWidth(playControlsScaled(170)); });
    line->addWidget(menuChrome);

    const QString loadTitle = inputs.isLoadingForCurrentSource ? tr("불러오는 중…") : tr("트랙 목록 불러오기");
    m_load = new VeskOutlineButton(loadTitle, false, 28, this);
    m_load->setObjectName(QStringLiteral("loadTracks"));
    m_load->setEnabled(!isLoadBlocked(inputs));
    m_load->setToolTip(loadHelp(inputs));
    connect(m_load, &QAbstractButton::clicked, this, &APKTrackColumn::loadRequested);
    if (inputs.isLoadingForCurrentSource)
        line->addWidget(new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::small, this));
    line->addWidget(m_load);
    if (inputs.isLoadingAnyTracks) {
        m_cancel = new VeskOutlineButton(tr("취소"), false, 28, this);
        m_cancel->setObjectName(QStringLiteral("cancelTracks"));
        m_cancel->setToolTip(tr("트랙 목록 불러오기를 멈춥니다 (Play 설정은 아무것도 바뀌지 않습니다)"));
        connect(m_cancel, &QAbstractButton::clicked, this, &APKTrackColumn::cancelRequested);
        line->addWidget(m_cancel);
    }
    line->addStretch();
    column->addLayout(line);

    const APKFormTexts::TrackStatusLine status = APKFormTexts::trackStatusLine(
        {inputs.busyMessage, inputs.sourceMessage, inputs.sourceFailed, inputs.loadedNames, inputs.track});
    m_status = playCaption(status.text, status.color, this);
    m_status->setObjectName(QStringLiteral("trackStatus"));
    if (status.selectable)
        m_status->setToolTip(status.text);
    column->addWidget(m_status);
    if (!inputs.problem.isEmpty()) {
        auto *problem = playCaption(inputs.problem, VeskColor::bad, this);
        problem->setToolTip(inputs.problem);
        problem->setObjectName(QStringLiteral("trackProblem"));
        column->addWidget(problem);
    }
}

// ---- release status column --------------------------------------------------------------------------

QString APKReleaseStatusColumn::fractionText(double fraction) {
    QString text = QLocale().toString(fraction, 'f', 4);
    const QChar point = QLocale().decimalPoint().at(0);
    if (text.contains(point)) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(1);
    }
    return text;
}

APKReleaseStatusColumn::APKReleaseStatusColumn(const Inputs &inputs, QWidget *parent) : QWidget(parent) {
    using Kind = PlayPublishConfig::ReleaseStatus::Kind;
    setObjectName(QStringLiteral("releaseStatusColumn"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    auto *line = new QHBoxLayout;
    line->setSpacing(8);
    m_status = new QComboBox(this);
    m_status->setObjectName(QStringLiteral("releaseStatus"));
    // Its row holds the rollout field beside it when a rollout is chosen: named here, not by the row.
    m_status->setAccessibleName(tr("릴리스 상태"));
    VeskStyle::follow(m_status, [this] { m_status->setFont(VeskFont::scaled(12)); });
    for (Kind kind : {Kind::draft, Kind::completed, Kind::inProgress, Kind::halted})
        m_status->addItem(PlayPublishConfig::ReleaseStatus::title(kind), static_cast<int>(kind));
    m_status->setCurrentIndex(m_status->findData(static_cast<int>(inputs.status.kind)));
    connect(m_status, &QComboBox::activated, this,
            [this](int index) { emit releaseKindChosen(static_cast<Kind>(m_status->itemData(index).toInt())); });
    line->addWidget(new PickerChrome(m_status, std::nullopt, std::nullopt, this));
    if (inputs.status.kind == Kind::inProgress) {
        m_fraction = new QLineEdit(fractionText(inputs.userFraction), this);
        FieldLength::hold(m_fraction, FieldLength::name);
        m_fraction->setObjectName(QStringLiteral("rolloutFraction"));
        m_fraction->setPlaceholderText(QStringLiteral("0.1"));
        m_fraction->setFrame(false);
        m_fraction->setToolTip(tr("단계적 출시 비율 (0 초과 1 미만, 예: 0.1 = 10%)"));
        VeskStyle::follow(m_fraction, [this] { m_fraction->setFont(VeskFont::scaled(12, QFont::Normal, true)); });
        // Partial input that is no number yet writes nothing.
        connect(m_fraction, &QLineEdit::textEdited, this, [this](const QString &text) {
            bool ok = false;
            const double value = QLocale().toDouble(text, &ok);
            if (ok)
                emit fractionEdited(value);
        });
        auto *chrome = new VeskFieldChrome(m_fraction, false, this);
        // Room for a fraction of four digits ("0.0001") in the field's font, past the chrome's margins.
        VeskStyle::fitWidth(chrome, 72, QStringLiteral("0.0001"), [this] { return m_fraction->font(); }, 30);
        line->addWidget(chrome);
        line->addWidget(new VeskLabel(inputs.percentText, 11, QFont::Normal, VeskColor::inkTertiary, this));
    }
    line->addStretch();
    column->addLayout(line);
    auto *description = playCaption(APKFormTexts::releaseStatusDescription(inputs.status.kind), VeskColor::inkTertiary, this);
    description->setObjectName(QStringLiteral("releaseStatusDescription"));
    column->addWidget(description);
    if (!inputs.problem.isEmpty()) {
        auto *problem = playCaption(inputs.problem, VeskColor::bad, this);
        problem->setToolTip(inputs.problem);
        column->addWidget(problem);
    }
}
