#include "support/kit/KitSettingsFixture.h"
#include "support/kit/LayoutAudit.h"

#include "FakeGitModel.h"
#include "kit/VeskTextScale.h"
#include "ui/ProjectGitBar.h"
#include "ui/VeskDialog.h"
#include "ui/VeskForm.h"
#include "ui/VeskToast.h"
#include "ui/FloatingTabBar.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSelection.h"
#include "ui/VeskStyle.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A page of every kit component on the window's canvas colour.
class Gallery : public QWidget {
public:
    Gallery() {
        auto *page = new QVBoxLayout(this);
        page->setContentsMargins(24, 24, 24, 24);
        page->setSpacing(14);

        auto *row1 = new QHBoxLayout();
        row1->setSpacing(10);
        row1->addWidget(new VeskOverline(QStringLiteral("빌드 설정 OVERLINE")));
        row1->addWidget(new VeskBadge(QStringLiteral("중립"), VeskBadge::Tone::neutral));
        row1->addWidget(new VeskBadge(QStringLiteral("통과"), VeskBadge::Tone::ok));
        row1->addWidget(new VeskBadge(QStringLiteral("실패"), VeskBadge::Tone::bad));
        row1->addWidget(new VeskTag(QStringLiteral("arm64-v8a"), VeskColor::violet));
        row1->addWidget(new VeskTag(QStringLiteral("디버그 서명"), VeskColor::warn));
        for (VeskTone tone : {VeskTone::neutral, VeskTone::ok, VeskTone::warn, VeskTone::bad})
            row1->addWidget(new VeskStatusIcon(tone, 18));
        row1->addStretch(1);
        page->addLayout(row1);

        auto *row2 = new QHBoxLayout();
        row2->setSpacing(10);
        row2->addWidget(new VeskFilledButton(QStringLiteral("IPA 생성"), 28));
        auto *disabledFilled = new VeskFilledButton(QStringLiteral("비활성"), 28);
        disabledFilled->setEnabled(false);
        row2->addWidget(disabledFilled);
        row2->addWidget(new VeskOutlineButton(QStringLiteral("찾아보기…"), false, 28));
        row2->addWidget(new VeskOutlineButton(QStringLiteral("삭제"), true, 28));
        auto *disabledOutline = new VeskOutlineButton(QStringLiteral("삭제 불가"), true, 28);
        disabledOutline->setEnabled(false);
        row2->addWidget(disabledOutline);
        row2->addWidget(new VeskCountTile(QStringLiteral("경고"), 3, VeskColor::warn));
        row2->addWidget(new VeskCountTile(QStringLiteral("오류"), 0, VeskColor::bad));
        row2->addStretch(1);
        page->addLayout(row2);

        auto *row3 = new QHBoxLayout();
        row3->setSpacing(12);
        auto *card = new VeskCard(QStringLiteral("프로젝트"));
        auto *edit = new QLineEdit();
        edit->setPlaceholderText(QStringLiteral("번들 ID 입력"));
        card->addContent(new VeskFieldChrome(edit, false));
        auto *edit2 = new QLineEdit(QStringLiteral("com.example.앱"));
        card->addContent(new VeskFieldChrome(edit2, true));
        card->contentLayout()->setSpacing(8);
        row3->addWidget(card, 1);
        auto *surface = new VeskSurface();
        surface->addContent(new VeskSectionTitle(QStringLiteral("서명 정보"), QStringLiteral("checkmark"),
                                                 new VeskBadge(QStringLiteral("3개"), VeskBadge::Tone::neutral)));
        surface->addContent(new VeskKeyValueRow(QStringLiteral("번들 ID"), QStringLiteral("com.example.dovenrik"),
                                                VeskTone::ok, true));
        surface->addContent(new VeskKeyValueRow(QStringLiteral("최소 SDK"),
                                                QStringLiteral("21 — Google Play 는 targetSdk 35 이상을 요구합니다. "
                                                               "이 값은 긴 설명으로 여러 줄에 걸쳐 표시되어야 합니다."),
                                                VeskTone::warn));
        surface->addContent(new VeskKeyValueRow(QStringLiteral("키 없음"), QStringLiteral("톤 없는 값")));
        surface->addContent(new VeskNotice(QStringLiteral("서명 인증서가 30일 안에 만료됩니다. 새 인증서를 준비하세요."),
                                           VeskTone::warn));
        surface->addContent(new VeskNotice(QStringLiteral("모든 검사를 통과했습니다."), VeskTone::ok));
        row3->addWidget(surface, 2);
        page->addLayout(row3);

        auto *row4 = new QHBoxLayout();
        row4->setSpacing(12);
        row4->addWidget(new VeskCapsuleTabs({QStringLiteral("전체"), QStringLiteral("경고"), QStringLiteral("오류")}, 1));
        auto *disabledTabs = new VeskCapsuleTabs({QStringLiteral("iOS"), QStringLiteral("Android")}, 0);
        disabledTabs->setDisabled(true);
        row4->addWidget(disabledTabs);
        row4->addWidget(new VeskToolbarGlyph(QStringLiteral("sun.max"), true));
        row4->addWidget(new VeskSubMenuStyleMenu());
        row4->addWidget(new VeskLoadingIndicator(QStringLiteral("불러오는 중…"), std::nullopt,
                                                 VeskLoadingIndicator::ControlSize::regular));
        row4->addWidget(new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::mini));
        row4->addStretch(1);
        page->addLayout(row4);

        const QList<VeskSubMenuBar::Item> sub = {{QStringLiteral("빌드"), QStringLiteral("folder"), false},
                                                 {QStringLiteral("기록"), QStringLiteral("arrow.clockwise"), true},
                                                 {QStringLiteral("검사"), QStringLiteral("checkmark"), false}};
        page->addWidget(new VeskSubMenuBar(sub, 0, false), 0, Qt::AlignLeft);
        page->addWidget(new VeskSubMenuBar(sub, 1, true), 0, Qt::AlignLeft);

        QList<FloatingTabItem> tabs = {
            {0, QStringLiteral("빌드"), QStringLiteral("folder"), std::nullopt, false},
            {1, QStringLiteral("기록"), QStringLiteral("arrow.clockwise"), QStringLiteral("3"), false},
            {2, QStringLiteral("검사"), QStringLiteral("checkmark"), QString(), true},
            {3, QStringLiteral("설정"), QStringLiteral("ellipsis"), std::nullopt, false},
        };
        page->addWidget(new FloatingTabBar(tabs, 0), 0, Qt::AlignLeft);
        page->addWidget(new FloatingTabBar(tabs, 1, new VeskSubMenuBar(sub, 0, true)), 0, Qt::AlignLeft);
        page->addStretch(1);
        VeskStyle::follow(this);
    }
protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.fillRect(rect(), VeskPalette::canvas());
    }
};

// The second page: forms, toasts, the project bar and the guide card.
class FormGallery : public QWidget {
public:
    FakeGitModel repository;
    FakeGitModel loading;
    FakeGitModel none;

    FormGallery() {
        auto *page = new QVBoxLayout(this);
        page->setContentsMargins(24, 24, 24, 24);
        page->setSpacing(12);

        auto *kinds = new QHBoxLayout();
        kinds->setSpacing(8);
        for (ProfileCertKind kind : ProfileCertKinds::allCases())
            kinds->addWidget(new ProfileKindBadge(kind, 1));
        kinds->addWidget(new ProfileKindBadge(ProfileCertKind::distribution, 2));
        kinds->addWidget(new AppearanceMenu());
        kinds->addStretch(1);
        page->addLayout(kinds);

        auto *form = new VeskSurface(QMargins(16, 8, 16, 8), 0);
        auto *scheme = new QComboBox();
        scheme->addItems({QStringLiteral("Dovenrik (릴리스)"), QStringLiteral("Dovenrik-Dev")});
        form->addContent(new FormRow(QStringLiteral("스킴"), new PickerChrome(scheme), true, true));
        auto *config = new QComboBox();
        config->addItem(QStringLiteral("Release"));
        form->addContent(new FormRow(QStringLiteral("Configuration"),
                                     new PickerChrome(config, 240, VeskTint(VeskColor::accent))));
        auto *file = new FileInputField(QStringLiteral("/Users/dev/projects/very/long/path/to/the/Dovenrik.xcodeproj"), false);
        form->addContent(new FormRow(QStringLiteral("프로젝트 파일"), file));
        auto *output = new FileInputField(QStringLiteral("저장 폴더를 선택하세요"), true);
        form->addContent(new FormRow(QStringLiteral("저장 폴더가 긴 라벨 두 줄까지 표시"), output, false));
        page->addWidget(form);
        auto *ring = new FocusHighlight(output->fieldArea());
        ring->setActive(true);
        m_ring = ring;

        auto *cells = new QHBoxLayout();
        cells->setSpacing(12);
        cells->addWidget(new MetaCell(QStringLiteral("번들 ID"), QStringLiteral("com.example.dovenrik"), true));
        cells->addWidget(new MetaCell(QStringLiteral("앱 이름"), QStringLiteral("—"), false, true));
        cells->addWidget(new MetaCell(QStringLiteral("설명"),
                                      QStringLiteral("아주 긴 설명 문장이 여러 줄에 걸쳐 이어지지만 두 줄에서 멈춥니다. "
                                                     "세 번째 줄은 보이지 않아야 합니다. 더 많은 글자가 이어집니다."),
                                      false, false, VeskTint(VeskColor::ink), 2));
        page->addLayout(cells);
        page->addWidget(makeCodeTokenLabel(QStringLiteral("API 키 ABCDEF1234 (팀 9XK2LM7Q8P) 가 연결되었습니다."), 12,
                                           VeskColor::inkSecondary));

        auto *toasts = new QHBoxLayout();
        toasts->addWidget(new ToastView(QStringLiteral("API 키를 저장했습니다."), VeskColor::ok,
                                        QStringLiteral("checkmark.circle.fill")));
        toasts->addWidget(new ToastView(QStringLiteral("아주 긴 알림 메시지는 두 줄까지만 보이고 나머지는 잘립니다. "
                                                       "이 문장은 세 번째 줄까지 이어지도록 길게 씁니다. 그래도 계속됩니다."),
                                        VeskColor::inkSecondary, QStringLiteral("info.circle.fill")));
        toasts->addWidget(new ProgressToastView(QStringLiteral("스크린샷 업로드 중"), QStringLiteral("3 / 12"), 0.4));
        toasts->addStretch(1);
        page->addLayout(toasts);

        repository.state = {true, QStringLiteral("/tmp/app"), QStringLiteral("feature/login"),
                            {QStringLiteral("feature/login"), QStringLiteral("main")}, QStringLiteral("1a2b3c4"),
                            true, false, true, false};
        loading.state.isLoading = true;
        none.project = false;
        auto *bar = new ProjectGitBar(&repository);
        bar->setProjectPath(QDir::homePath() + QStringLiteral("/work/App/App.xcodeproj"));
        page->addWidget(bar);
        auto *loadingBar = new ProjectGitBar(&loading);
        loadingBar->setProjectPath(QStringLiteral("/srv/android/MyApp"));
        page->addWidget(loadingBar);
        auto *emptyBar = new ProjectGitBar(&none);
        emptyBar->setHighlightsPath(true);
        page->addWidget(emptyBar);
        page->addWidget(new ProjectGuideCard(AppPlatform::ios));
        page->addWidget(new ProjectGuideCard(AppPlatform::android));
        page->addStretch(1);
        VeskStyle::follow(this);
    }
    FocusHighlight *m_ring;


protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.fillRect(rect(), VeskPalette::canvas());
    }
};

QString renderFolder() {
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/kit-renders");
    QDir().mkpath(folder);
    return folder;
}

using KitGallery = KitSettingsTest;

} // namespace

TEST_F(KitGallery, RendersEveryComponentInEachThemeAppearanceAndScale) {
    ASSERT_FALSE(QFontDatabase::families(QFontDatabase::Korean).isEmpty()) << "no Korean font: text would be boxes";
    // One gallery restyled in place through every combination, as a settings change does.
    Gallery gallery;
    gallery.resize(1280, 900);
    gallery.show();
    FormGallery forms;
    forms.resize(1280, 900);
    forms.show();
    VeskDialog dialog(QStringLiteral("프로파일을 삭제할까요?"),
                      QStringLiteral("삭제한 프로파일은 되돌릴 수 없습니다. 이 메시지는 두 줄 이상으로 길게 이어져서 "
                                     "대화 상자의 폭 안에서 줄바꿈되어야 합니다."),
                      VeskDialogField{QStringLiteral("이름 입력"), QStringLiteral("배포용 프로파일"), {}},
                      {{QStringLiteral("취소"), VeskDialogAction::Role::cancel, {}},
                       {QStringLiteral("삭제"), VeskDialogAction::Role::destructive, {}},
                       {QStringLiteral("저장"), VeskDialogAction::Role::normal, {}}});
    dialog.show();
    for (const char *theme : {"dovenrik", "blackWhite"}) {
        for (const char *mode : {"light", "dark"}) {
            for (double scale : {0.85, 1.5}) {
                defaults().setString(VeskSettings::colorThemeKey, QString::fromLatin1(theme));
                defaults().setString(VeskSettings::appearanceModeKey, QString::fromLatin1(mode));
                defaults().setNumber(VeskSettings::textScaleKey, scale);
                ASSERT_EQ(VeskTextScale::factor(), scale);
                QApplication::processEvents();
                gallery.layout()->activate();
                gallery.resize(1280, std::max(400, gallery.layout()->heightForWidth(1280)));
                forms.layout()->activate();
                forms.resize(1280, std::max(400, forms.layout()->heightForWidth(1280)));
                QTest::qWait(300); // the focus ring fades in
                const QString suffix = QStringLiteral("%1-%2-%3").arg(QString::fromLatin1(theme), QString::fromLatin1(mode)).arg(int(scale * 100));
                ASSERT_TRUE(forms.grab().toImage().save(renderFolder() + QStringLiteral("/forms-") + suffix + QStringLiteral(".png")));
                ASSERT_TRUE(dialog.grab().toImage().save(renderFolder() + QStringLiteral("/dialog-") + suffix + QStringLiteral(".png")));
                EXPECT_EQ(dialog.width(), VeskTextScale::scaledHeight(400));
                const QImage image = gallery.grab().toImage();
                const QString name = QStringLiteral("%1/gallery-%2-%3-%4.png")
                                         .arg(renderFolder(), QString::fromLatin1(theme), QString::fromLatin1(mode))
                                         .arg(int(scale * 100));
                ASSERT_TRUE(image.save(name)) << name.toStdString();
                // The canvas colour of the combination is what fills the page's corner.
                EXPECT_EQ(image.pixelColor(2, 2).rgb(), VeskPalette::canvas().rgb()) << name.toStdString();
                // Every kit component holds its content at this size: nothing cut, nothing overlapping.
                for (QWidget *page : {static_cast<QWidget *>(&gallery), static_cast<QWidget *>(&forms),
                                      static_cast<QWidget *>(&dialog)})
                    EXPECT_TRUE(LayoutAudit::audit(page).isEmpty())
                        << suffix.toStdString() << "\n" << LayoutAudit::report(LayoutAudit::audit(page)).toStdString();
            }
        }
    }
}
