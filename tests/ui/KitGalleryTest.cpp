#include "KitSettingsFixture.h"

#include "kit/VeskTextScale.h"
#include "ui/FloatingTabBar.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSelection.h"
#include "ui/VeskStyle.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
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
    gallery.resize(1000, 900);
    gallery.show();
    for (const char *theme : {"dovenrik", "blackWhite"}) {
        for (const char *mode : {"light", "dark"}) {
            for (double scale : {0.85, 1.5}) {
                defaults().setString(VeskSettings::colorThemeKey, QString::fromLatin1(theme));
                defaults().setString(VeskSettings::appearanceModeKey, QString::fromLatin1(mode));
                defaults().setNumber(VeskSettings::textScaleKey, scale);
                ASSERT_EQ(VeskTextScale::factor(), scale);
                QApplication::processEvents();
                gallery.layout()->activate();
                gallery.resize(1000, std::max(400, gallery.layout()->heightForWidth(1000)));
                QApplication::processEvents();
                const QImage image = gallery.grab().toImage();
                const QString name = QStringLiteral("%1/gallery-%2-%3-%4.png")
                                         .arg(renderFolder(), QString::fromLatin1(theme), QString::fromLatin1(mode))
                                         .arg(int(scale * 100));
                ASSERT_TRUE(image.save(name)) << name.toStdString();
                // The canvas colour of the combination is what fills the page's corner.
                EXPECT_EQ(image.pixelColor(2, 2).rgb(), VeskPalette::canvas().rgb()) << name.toStdString();
            }
        }
    }
}
