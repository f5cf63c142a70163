#include "releaseeditor/views/StoreTextSection.h"

#include "releaseeditor/views/StoreFieldEditor.h"
#include "store/StoreReleaseDrafts.h"
#include "store/StoreReleaseListing.h"
#include "store/StoreRules.h"
#include "storeediting/LanguageChoice.h"
#include "storeediting/views/StoreAddLanguageSheet.h"
#include "storeediting/views/StoreLanguageSidebar.h"
#include "storeediting/views/StoreListingParts.h"
#include "storeediting/views/StoreTextPane.h"
#include "storeediting/views/StoreTextParts.h"
#include "ui/RefreshWhenShown.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSelection.h"
#include "ui/VeskSidewaysScroll.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbolButton.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using TextMode = StoreReleaseNavigation::TextMode;

// The fields of the by-language pane's first column, in order; the description follows them or
// stands on its own on a wide pane.
const QList<StoreField> shortColumn{StoreField::subtitle,  StoreField::keywords,   StoreField::promotionalText,
                                    StoreField::whatsNew,  StoreField::supportUrl, StoreField::marketingUrl};

} // namespace

// ---- Text section -------------------------------------------------------------------------------

StoreTextSection::StoreTextSection(const StoreReleaseParts &parts, QWidget *parent) : QWidget(parent), m_parts(parts) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(buildSidebar(), 0);
    row->addWidget(buildPane(), 1);
    // Behind another section it redraws once shown again, not at every signal of a switch.
    auto *redrawShown = new RefreshWhenShown(this, [this] { redraw(); });
    connect(&parts.drafts, &StoreReleaseDrafts::draftsChanged, redrawShown, &RefreshWhenShown::request);
    connect(&parts.listing, &StoreReleaseListing::snapshotChanged, redrawShown, &RefreshWhenShown::request);
    connect(&parts.navigation, &StoreReleaseNavigation::sectionChanged, redrawShown, &RefreshWhenShown::request);
    redraw();
}

const QStringList &StoreTextSection::appStoreLocales() {
    static const QStringList codes = QStringLiteral(
        "ar-SA ca zh-Hans zh-Hant hr cs da nl-NL en-AU en-CA en-GB en-US fi fr-FR fr-CA de-DE el he hi hu id it ja ko ms "
        "no pl pt-BR pt-PT ro ru sk es-MX es-ES sv th tr uk vi").split(QLatin1Char(' '));
    return codes;
}

int StoreTextSection::gridColumns(StoreField field, int width) {
    if (storeFieldIsLongText(field)) {
        const int minimum = field == StoreField::promotionalText ? 300 : 360;
        return std::max(1, (width + 16) / (minimum + 16));
    }
    return width >= 760 ? 2 : 1;
}

QStringList StoreTextSection::locales() const {
    QStringList codes;
    const std::optional<StoreSnapshot> &snapshot = m_parts.listing.snapshot();
    if (snapshot)
        for (const StoreLocale &localization : snapshot->localizations)
            codes << localization.locale;
    if (const std::optional<StoreDraft> draft = m_parts.drafts.currentDraft(); draft && draft->addedLocales)
        for (const QString &code : *draft->addedLocales)
            if (!snapshot || !snapshot->localization(code))
                codes << code;
    return codes;
}

QString StoreTextSection::currentLocale() const {
    if (m_parts.drafts.selectedLocale()) return *m_parts.drafts.selectedLocale();
    const std::optional<StoreSnapshot> &snapshot = m_parts.listing.snapshot();
    return snapshot && !snapshot->localizations.isEmpty() ? snapshot->localizations.first().locale : QString();
}

QString StoreTextSection::primaryLocale() const {
    const std::optional<StoreSnapshot> &snapshot = m_parts.listing.snapshot();
    if (!snapshot)
        return {};
    if (!snapshot->app.primaryLocale.isEmpty())
        return snapshot->app.primaryLocale;
    return snapshot->localizations.isEmpty() ? QString() : snapshot->localizations.first().locale;
}

bool StoreTextSection::isLocked(StoreField field) const {
    if (field == StoreField::promotionalText)
        return false;
    const std::optional<StoreSnapshot> &snapshot = m_parts.listing.snapshot();
    return !snapshot || !StoreRules::isSubmittable(snapshot->version.state);
}

bool StoreTextSection::canAddLanguage() const {
    return m_parts.drafts.currentDraft() && !isLocked(StoreField::subtitle);
}

StoreFieldEditor *StoreTextSection::editor(const QString &locale, StoreField field) const {
    for (StoreFieldEditor *editor : editors())
        if (editor->locale() == locale && editor->field() == field)
            return editor;
    return nullptr;
}

QList<StoreLanguageRow *> StoreTextSection::languageRows() const {
    return m_sidebar->rows();
}
QAbstractButton *StoreTextSection::addLanguageButton() const {
    return m_sidebar->addButton();
}
VeskCapsuleTabs *StoreTextSection::modeTabs() const {
    return m_sidebar->modeTabs();
}

QWidget *StoreTextSection::buildSidebar() {
    m_sidebar = new StoreLanguageSidebar({tr("언어별"), tr("필드별")}, 250, Qt::ScrollBarAsNeeded);
    connect(m_sidebar, &StoreLanguageSidebar::modeChosen, this, [this](bool byField) {
        m_parts.navigation.setTextMode(byField ? TextMode::byField : TextMode::byLanguage);
    });
    connect(m_sidebar, &StoreLanguageSidebar::languageChosen, this, [this](const QString &code) {
        m_parts.drafts.setSelectedLocale(code);
        m_parts.navigation.setTextMode(TextMode::byLanguage);
    });
    connect(m_sidebar, &StoreLanguageSidebar::cancelRequested, this,
            [this](const QString &code) { m_parts.drafts.cancelAddedLocale(code); });
    connect(m_sidebar, &StoreLanguageSidebar::addRequested, this, &StoreTextSection::openAddLanguage);
    return m_sidebar;
}

QWidget *StoreTextSection::buildPane() {
    m_fieldTabs = new VeskCapsuleTabs(fieldTitles());
    m_fieldTabs->setAccessibleName(tr("필드"));
    connect(m_fieldTabs, &VeskCapsuleTabs::selectionChanged, this,
            [this](int index) { m_parts.navigation.setSelectedField(allStoreFields().value(index)); });
    // Every field's tab in a row that scrolls sideways where long titles or large text pass the pane.
    m_pane = new StoreTextPane(new VeskSidewaysScroll(m_fieldTabs), {Qt::ScrollBarAsNeeded, false});
    return m_pane;
}

QStringList StoreTextSection::fieldTitles() const {
    const std::optional<StoreDraft> draft = m_parts.drafts.currentDraft();
    const QStringList codes = locales();
    QStringList titles;
    for (StoreField field : allStoreFields()) {
        const int count = draft ? storeEditedLanguages(draft->edits, codes, field) : 0;
        titles << (count >= 1 ? storeFieldTitle(field) + QLatin1Char(' ') + QString::number(count) : storeFieldTitle(field));
    }
    return titles;
}

StoreTextSection::Shape StoreTextSection::currentShape() const {
    const TextMode mode = m_parts.navigation.textMode();
    return Shape{mode, mode == TextMode::byLanguage ? currentLocale() : QString(),
                 mode == TextMode::byField ? m_parts.navigation.selectedField() : StoreField::subtitle, locales(),
                 isLocked(StoreField::subtitle)};
}

void StoreTextSection::redraw() {
    const Shape shape = currentShape();
    if (shape.locales != m_rowLocales)
        rebuildRows();
    if (shape != m_shape) {
        m_shape = shape;
        rebuildEditors();
    } else {
        for (StoreFieldEditor *editor : editors())
            editor->refresh();
    }
    refreshSidebar();
    refreshNotice();
}

void StoreTextSection::rebuildRows() {
    m_rowLocales = locales();
    const std::optional<StoreSnapshot> &snapshot = m_parts.listing.snapshot();
    m_sidebar->setLanguages(
        m_rowLocales, primaryLocale(),
        [&snapshot](const QString &code) { return !snapshot || !snapshot->localization(code); },
        tr("추가를 취소합니다 (아직 App Store Connect 에 적용하지 않은 언어)"));
}

void StoreTextSection::refreshSidebar() {
    const std::optional<StoreDraft> draft = m_parts.drafts.currentDraft();
    m_sidebar->showState(m_parts.navigation.textMode() == TextMode::byField, currentLocale(),
                         [&](const QString &code) { return draft ? int(draft->edits.value(code).size()) : 0; });
    QAbstractButton *add = m_sidebar->addButton();
    add->setEnabled(canAddLanguage());
    add->setToolTip(isLocked(StoreField::subtitle)
                        ? tr("이 버전 상태에서는 언어를 추가할 수 없습니다. 새 버전을 만든 뒤 추가하세요.")
                        : QString());
    const QStringList titles = fieldTitles();
    if (titles != m_fieldTabs->titles())
        m_fieldTabs->setTitles(titles);
    m_fieldTabs->setSelection(int(allStoreFields().indexOf(m_parts.navigation.selectedField())));
}

QString StoreTextSection::lockNoticeText() const { return m_noticeText; }

void StoreTextSection::refreshNotice() {
    const std::optional<StoreSnapshot> &snapshot = m_parts.listing.snapshot();
    const QString text = isLocked(StoreField::subtitle)
                             ? tr("%1 상태에서는 App Store Connect 가 문구를 잠급니다. 프로모션 텍스트만 언제든 바꿀 수 있습니다.")
                                   .arg(snapshot ? snapshot->version.state.title() : QString())
                             : QString();
    if (text == m_noticeText)
        return;
    m_noticeText = text;
    delete m_notice;
    m_notice = nullptr;
    if (!text.isEmpty()) {
        m_notice = new VeskNotice(text, VeskTone::warn);
        m_pane->notices()->addWidget(m_notice);
    }
}

void StoreTextSection::rebuildEditors() {
    const Shape &shape = *m_shape;
    if (shape.mode == TextMode::byLanguage) {
        QList<QWidget *> editors;
        StoreFieldEditor *description = nullptr;
        for (StoreField field : shortColumn + QList<StoreField>{StoreField::description}) {
            auto *editor = new StoreFieldEditor(m_parts, shape.locale, field, {isLocked(field), false, false, {}});
            if (field == StoreField::description)
                description = editor;
            editors << editor;
        }
        m_pane->showLanguage(editors, description, [description](bool wide) {
            description->setTextHeight(wide ? std::optional<int>(560) : std::nullopt);
        });
        return;
    }
    QList<std::function<QWidget *()>> pieces;
    for (const QString &code : shape.locales)
        pieces << [this, code, field = shape.field, locked = isLocked(shape.field)]() -> QWidget * {
            return new StoreFieldEditor(m_parts, code, field, {locked, true, true, {}});
        };
    m_pane->showField(pieces, [field = shape.field](int width) { return gridColumns(field, width); });
}

QList<StoreFieldEditor *> StoreTextSection::editors() const { return m_pane->editorsAs<StoreFieldEditor>(); }

int StoreTextSection::paneWidth() const { return m_pane->paneWidth(); }
bool StoreTextSection::showsTwoColumns() const { return m_pane->showsTwoColumns(); }
int StoreTextSection::shownGridColumns() const { return m_pane->shownGridColumns(); }

void StoreTextSection::openAddLanguage() {
    if (!canAddLanguage())
        return;
    const std::optional<StoreSnapshot> &snapshot = m_parts.listing.snapshot();
    QStringList sources;
    if (snapshot)
        for (const StoreLocale &localization : snapshot->localizations)
            sources << localization.locale;
    const QString primary = primaryLocale();
    const QString note =
        tr("고른 언어를 채운 뒤 「적용」 하면 App Store Connect 에 그 언어가 생깁니다. 언어별 앱 이름은 지금 앱 이름(%1)으로 "
           "만들고, App Store Connect 에서 바꿀 수 있습니다. 「이 버전의 새로운 기능」은 복사하지 않습니다.")
            .arg(snapshot ? snapshot->app.name : QString());
    m_sheet = new StoreAddLanguageSheet(
        LanguageChoice::addable(appStoreLocales(), locales()), sources,
        primary.isEmpty() ? std::nullopt : std::optional<QString>(primary), note,
        [this](const QString &code, const std::optional<QString> &base) { m_parts.drafts.addLocale(code, base); },
        this);
    m_sheet->setAttribute(Qt::WA_DeleteOnClose);
    m_sheet->open();
}
