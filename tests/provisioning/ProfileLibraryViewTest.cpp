// The library's screens over a controller on the fake store: the click rules of the package
// list, what the package column and the package pane show, the detail pane's requests, the
// compare tray and sheet, the delete confirmation, drops, and the Profiles tab's section switch.

#include "ProfileLibraryFakeBackend.h"

#include "base/DateText.h"
#include "kit/VeskTextScale.h"
#include "platform/Keychain.h"
#include "platform/PlatformWords.h"
#include "provisioning/views/LibraryChips.h"
#include "provisioning/views/LibraryParts.h"
#include "provisioning/views/ProfileCompareView.h"
#include "provisioning/views/ProfileDetailPane.h"
#include "provisioning/views/ProfilePicker.h"
#include "provisioning/views/ProfileLibraryView.h"
#include "provisioning/views/ProfilePackageList.h"
#include "provisioning/views/ProfilePackagePane.h"
#include "provisioning/views/ProfilesTabPage.h"
#include "support/LayoutWatch.h"
#include "support/ScopedCatalogue.h"
#include "support/Screenshot.h"
#include "support/kit/KitSettingsFixture.h"
#include "ui/DeferredContent.h"
#include "ui/ExpiryBadge.h"
#include "ui/KeysAcrossRebuild.h"
#include "ui/VeskDialog.h"
#include "ui/VeskFitScroll.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskTextSelection.h"

#include <QTest>
#include <QApplication>
#include <QHBoxLayout>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QPointer>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>

#include <functional>

namespace {

QStringList keys(const QList<ProfilePackageGroup> &groups) {
    QStringList list;
    for (const ProfilePackageGroup &g : groups)
        list << g.id;
    return list;
}

IPAProvisioningProfile dated(const QString &uuid, const QString &appID, std::optional<QDateTime> expiry) {
    IPAProvisioningProfile p = libraryProfile(uuid, appID);
    p.expirationDate = expiry;
    return p;
}

// A library with its screen built and on screen.
struct Screen {
    Library library;
    std::unique_ptr<ProfileLibraryView> view;
    int signingReloads = 0;

    explicit Screen(const QList<IPAProvisioningProfile> &profiles = {}, bool canReadIdentities = true) {
        library.store->installed = profiles;
        library.canReadIdentities = canReadIdentities;
        library.make();
        if (!profiles.isEmpty())
            library->applyProfiles(profiles);
        ProfileLibraryView::Services services;
        services.reloadSigningAssets = [this] { ++signingReloads; };
        view = std::make_unique<ProfileLibraryView>(*library, services);
        view->resize(1280, 800);
        view->show();
        EXPECT_TRUE(TestSupport::waitUntil([this] { return view->deferred()->isLoaded(); }));
        settle();
    }
    void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
};

QList<IPAProvisioningProfile> sixPackages() {
    QList<IPAProvisioningProfile> list;
    for (int i = 0; i < 6; ++i)
        list << dated(QStringLiteral("00000000-0000-0000-0000-00000000000%1").arg(i), QStringLiteral("com.acme.app%1").arg(i),
                      fixedNow.addDays(100 + i));
    return list;
}

} // namespace

TEST(PackageClicks, FollowTheSelectionRules) {
    const QStringList visible{"a", "b", "c", "d", "e", "f", "g"};
    using S = PackageClicks::Selection;
    struct Case {
        const char *name;
        S before;
        QString key;
        Qt::KeyboardModifiers modifiers;
        S after;
    };
    const QList<Case> cases{
        {"plain click selects one", {{"a", "b"}, QString("a")}, "c", Qt::NoModifier, {{"c"}, QString("c")}},
        {"plain click on the only row keeps it", {{"c"}, QString("c")}, "c", Qt::NoModifier, {{"c"}, QString("c")}},
        {"command removes and moves the anchor", {{"a", "c"}, QString("a")}, "c", Qt::ControlModifier, {{"a"}, QString("c")}},
        {"command adds", {{"a"}, QString("a")}, "d", Qt::ControlModifier, {{"a", "d"}, QString("d")}},
        {"command with shift toggles", {{"a"}, QString("a")}, "d", Qt::ControlModifier | Qt::ShiftModifier,
         {{"a", "d"}, QString("d")}},
        {"shift selects the range back", {{"f"}, QString("f")}, "c", Qt::ShiftModifier, {{"c", "d", "e", "f"}, QString("f")}},
        {"shift drops what lies outside", {{"a", "hidden"}, QString("c")}, "e", Qt::ShiftModifier,
         {{"c", "d", "e"}, QString("c")}},
        {"shift on the anchor", {{"a", "c"}, QString("c")}, "c", Qt::ShiftModifier, {{"c"}, QString("c")}},
        {"shift without anchor", {{}, std::nullopt}, "b", Qt::ShiftModifier, {{"b"}, QString("b")}},
        {"shift with a lost anchor", {{"x"}, QString("x")}, "b", Qt::ShiftModifier, {{"b"}, QString("b")}},
        {"option is ignored", {{"a"}, QString("a")}, "b", Qt::AltModifier, {{"b"}, QString("b")}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PackageClicks::apply(visible, c.before, c.key, c.modifiers), c.after) << c.name;
}

TEST(PackageClicks, AShiftRangeMeasuresFromTheSameAnchor) {
    const QStringList visible{"0", "1", "2", "3", "4", "5", "6", "7"};
    PackageClicks::Selection s = PackageClicks::apply(visible, {}, "5", Qt::NoModifier);
    s = PackageClicks::apply(visible, s, "2", Qt::ShiftModifier);
    EXPECT_EQ(s.selected, (QSet<QString>{"2", "3", "4", "5"}));
    s = PackageClicks::apply(visible, s, "7", Qt::ShiftModifier);
    EXPECT_EQ(s.selected, (QSet<QString>{"5", "6", "7"}));
    EXPECT_EQ(s.anchor, QString("5"));
}

TEST(LibraryTexts, DaysLeftAndDates) {
    const IPAProvisioningProfile laterToday = dated("u1", "com.a", fixedNow.addSecs(3600));
    auto [text, color] = LibraryTexts::daysLeftText(0, false, {laterToday}, fixedNow);
    EXPECT_EQ(text, QStringLiteral("0일"));
    EXPECT_EQ(color, VeskColor::warn);
    std::tie(text, color) = LibraryTexts::daysLeftText(-1, false, {}, fixedNow);
    EXPECT_EQ(text, QStringLiteral("만료됨"));
    EXPECT_EQ(color, VeskColor::bad);
    std::tie(text, color) = LibraryTexts::daysLeftText(-5, true, {}, fixedNow);
    EXPECT_EQ(text, QStringLiteral("—"));
    EXPECT_EQ(color, VeskColor::ink);
    std::tie(text, color) = LibraryTexts::daysLeftText(90, false, {dated("u2", "com.a", fixedNow.addDays(90))}, fixedNow);
    EXPECT_EQ(text, QStringLiteral("90일"));
    EXPECT_EQ(color, VeskColor::ink);
    EXPECT_EQ(LibraryTexts::dateText(std::nullopt), QStringLiteral("—"));
}

TEST(LibraryChips, TeamTipsAndKindChips) {
    EXPECT_EQ(TeamTabBar::helpText({}), QStringLiteral("모든 팀"));
    EXPECT_EQ(TeamTabBar::helpText({QStringLiteral("ABCDE12345"), QString(), 2, false}),
              QStringLiteral("ABCDE12345 · AppStore 계정"));
    EXPECT_EQ(TeamTabBar::helpText({QStringLiteral("ABCDE12345"), QStringLiteral("Acme"), 2, true}),
              QStringLiteral("Acme (ABCDE12345) · Enterprise 계정"));
    const QList<CertKindChipItem> items = CertKindTabBar::items();
    ASSERT_EQ(items.size(), 5);
    EXPECT_TRUE(items[0].id.isEmpty());
    for (const CertKindChipItem &item : items)
        EXPECT_NE(item.kind, ProfileCertKind::wildcard);

    Library library;
    library.make();
    TeamTabBar teams(*library);
    ASSERT_EQ(teams.chips().size(), 1);
    EXPECT_EQ(teams.chips()[0]->look().title, QStringLiteral("전체"));
    EXPECT_EQ(teams.chips()[0]->look().count, 0);
    EXPECT_FALSE(teams.chips()[0]->showsSubtitle());
    CertKindTabBar kinds(*library);
    EXPECT_EQ(kinds.chips().size(), 5);
    EXPECT_EQ(kinds.chips()[1]->look().count, 0);

    DroppedProfileURLs dropped;
    dropped.append("/a.mobileprovision");
    dropped.append("/b");
    dropped.append("/a.mobileprovision");
    EXPECT_EQ(dropped.snapshot(), (QStringList{"/a.mobileprovision", "/b"}));
}

// The sidebar's chips keep three columns while every title fits its column whole, and take two
// or one where it would be cut (a team's name, "Distribution" at 150 % in the smallest window);
// a text size change rearranges them though the grid keeps its width.
class LibraryChipsAtTextSizes : public KitSettingsTest {};

TEST_F(LibraryChipsAtTextSizes, FilterChipGridTakesFewerColumnsBeforeATitleIsCut) {
    FilterChipGrid grid;
    QList<QWidget *> chips;
    for (const char *title : {"전체", "Dovenrik Studio", "Other World Games", "Distribution", "Ad Hoc"}) {
        FilterChip::Look look;
        look.title = QString::fromUtf8(title);
        look.subtitle = QStringLiteral("AppStore");
        chips << new FilterChip(look);
    }
    grid.setChips(chips);
    double widest = 0;
    for (QWidget *chip : grid.chips()) widest = std::max(widest, static_cast<FilterChip *>(chip)->naturalWidth());
    const auto laidOut = [&](int width) {
        grid.resize(width, grid.heightForWidth(width) > 0 ? grid.heightForWidth(width) : 300);
        grid.show();
        QCoreApplication::processEvents();
        grid.layout()->activate();
        return grid.columns();
    };
    const struct {
        double perChip;
        int columns;
    } cases[] = {{1.2, 3}, {0.9, 2}, {0.45, 1}};
    for (const auto &c : cases) {
        const int width = int(std::ceil(widest * c.perChip * 3 + 12));
        EXPECT_EQ(laidOut(width), c.columns) << width;
        if (c.columns == 1) continue;
        for (QWidget *chip : grid.chips()) {
            const auto *filter = static_cast<FilterChip *>(chip);
            EXPECT_GE(chip->width() + 1, filter->naturalWidth()) << filter->look().title.toStdString() << " at " << width;
        }
    }
    EXPECT_EQ(laidOut(int(std::ceil(widest * 1.2 * 3 + 12))), 3);
    defaults().setNumber(VeskSettings::textScaleKey, 1.5);
    QCoreApplication::processEvents();
    EXPECT_LT(grid.columns(), 3) << "the same width holds fewer titles at 150 %";
}

class PackageHeaderAtTextSizes : public KitSettingsTest {};

// The package column's header holds the select-all box, the counts and the trash whole within the
// column: where the counts do not fit beside the box they go under it, and the bar is as tall as
// what it holds at its width. Spanish runs longest there; Korean at the normal size keeps one line.
TEST_F(PackageHeaderAtTextSizes, TheCountsGiveWayInsteadOfWideningTheColumn) {
    const struct {
        const char *catalogue;
        double scale;
        int column;
        std::optional<bool> oneLine;
    } cases[] = {
        {"", 1.0, 360, true},          {"", 1.5, 300, std::nullopt},
        {"dovenrik_es", 1.0, 480, true}, {"dovenrik_es", 1.2, 360, false},
        {"dovenrik_es", 1.5, 360, false}, {"dovenrik_es", 1.5, 300, false},
    };
    for (const auto &c : cases) {
        const ScopedCatalogue language(c.catalogue);
        ASSERT_TRUE(language.holds(c.catalogue));
        defaults().setNumber(VeskSettings::textScaleKey, c.scale);
        Screen screen(sixPackages());
        screen.view->selectAllBox()->click();
        auto *columns = screen.view->findChild<QSplitter *>(QStringLiteral("libraryColumns"));
        ASSERT_NE(columns, nullptr);
        columns->setSizes({300, c.column, columns->width() - 300 - c.column});
        LayoutWatch watch;
        ASSERT_TRUE(watch.settle()) << watch.receivers().toStdString();
        const std::string at = std::string(c.catalogue) + " " + VeskTextScale::percentText(c.scale).toStdString() +
                               " in " + std::to_string(c.column);

        const QWidget *column = screen.view->findChild<QWidget *>(QStringLiteral("packageColumn"));
        const QWidget *header = screen.view->findChild<QWidget *>(QStringLiteral("packageHeader"));
        const auto *count = screen.view->findChild<VeskLabel *>(QStringLiteral("packageCountLine"));
        const QCheckBox *box = screen.view->selectAllBox();
        const QWidget *trash = screen.view->deleteSelectedButton();
        ASSERT_TRUE(column && header && count && trash->isVisible()) << at;
        EXPECT_EQ(column->width(), c.column) << at;
        EXPECT_LE(header->minimumSizeHint().width(), column->width()) << at;
        EXPECT_EQ(header->height(), header->heightForWidth(header->width())) << at;
        EXPECT_GE(box->width(), box->sizeHint().width()) << at;
        EXPECT_FALSE(count->isCut()) << at << ": " << count->width() << "×" << count->height();
        const QList<const QWidget *> parts{box, count, trash};
        for (qsizetype i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(header->rect().contains(parts[i]->geometry())) << at << ", part " << i;
            for (qsizetype j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(parts[i]->geometry().intersects(parts[j]->geometry()))
                    << at << ", parts " << i << " " << j;
        }
        if (c.oneLine) {
            EXPECT_EQ(count->geometry().top() < box->geometry().bottom(), *c.oneLine) << at;
            EXPECT_EQ(header->height() == 52, *c.oneLine) << at;
        }
    }
}

// The sidebar's counts read with the word beside each number in its right form: "1 válido" and
// "3 válidos", "1 caducado" and "2 caducados", never a bare singular beside any count.
TEST(ProfileLibraryView, EachCountReadsWithItsNounInTheLanguageShown) {
    const auto profiles = [](int valid, int expired) {
        QList<IPAProvisioningProfile> list;
        for (int i = 0; i < valid + expired; ++i)
            list << dated(QStringLiteral("00000000-0000-0000-0000-0000000000%1").arg(i, 2, 10, QLatin1Char('0')),
                          QStringLiteral("com.acme.app%1").arg(i), fixedNow.addDays(i < valid ? 100 : -10));
        return list;
    };
    const struct {
        const char *catalogue;
        int valid, expired;
        QStringList counts; // the first two: valid, expired
    } cases[] = {
        {"dovenrik_es", 1, 2, {"1 válido", "2 caducados"}},
        {"dovenrik_es", 3, 1, {"3 válidos", "1 caducado"}},
        {"dovenrik_en", 1, 2, {"1 Valid", "2 Expired"}},
        {"", 3, 1, {"3 유효", "1 만료됨"}},
    };
    for (const auto &c : cases) {
        const ScopedCatalogue language(c.catalogue);
        ASSERT_TRUE(language.holds(c.catalogue)) << c.catalogue;
        Screen screen(profiles(c.valid, c.expired));
        QStringList shown;
        for (const VeskLabel *number : screen.view->findChildren<VeskLabel *>(QStringLiteral("countNumber"))) {
            QStringList words;
            for (const VeskLabel *label : number->parentWidget()->findChildren<VeskLabel *>(QString(), Qt::FindDirectChildrenOnly))
                if (label->objectName() != QLatin1String("countNote")) words << label->text();
            shown << words.join(u' ');
        }
        EXPECT_EQ(shown.mid(0, 2), c.counts) << c.catalogue << ": " << shown.join(QStringLiteral(" | ")).toStdString();
    }
}

TEST(ProfileLibraryView, EmptyLibraryShowsTheAddHint) {
    Screen screen;
    screen.library.waitIdle();
    screen.settle();
    EXPECT_EQ(screen.view->bodyState(), QStringLiteral("empty"));
    EXPECT_EQ(screen.view->emptySymbol(), QStringLiteral("doc.badge.plus"));
    EXPECT_EQ(screen.view->emptyMessage(), QStringLiteral("설치된 프로파일이 없습니다.\n추가하거나 파일을 끌어다 놓으세요."));
    EXPECT_EQ(screen.view->headerCountText(), QStringLiteral("패키지 0 · 프로파일 0"));
    EXPECT_FALSE(screen.view->selectAllBox()->isEnabled());
    EXPECT_FALSE(screen.view->deleteSelectedButton()->isVisible());
}

TEST(ProfileLibraryView, FiltersThatLeaveNothingAndBlankSearches) {
    Screen screen(sixPackages());
    EXPECT_EQ(screen.view->bodyState(), QStringLiteral("list"));
    EXPECT_EQ(screen.view->headerCountText(), QStringLiteral("패키지 6 · 프로파일 6"));
    screen.library->setFilter(ProfileFilter::expired);
    screen.settle();
    EXPECT_EQ(screen.view->bodyState(), QStringLiteral("empty"));
    EXPECT_EQ(screen.view->emptySymbol(), QStringLiteral("magnifyingglass"));
    EXPECT_EQ(screen.view->emptyMessage(), QStringLiteral("검색 결과가 없습니다."));
    screen.library->setSearchText(QStringLiteral("   "));
    EXPECT_EQ(screen.view->emptyMessage(), QStringLiteral("검색 결과가 없습니다."));
}

TEST(ProfileLibraryView, SelectAllShowsTheTrashAndDeleteAsksFirst) {
    Screen screen(sixPackages());
    screen.view->selectAllBox()->click();
    screen.settle();
    EXPECT_TRUE(screen.library->allPackagesSelected());
    EXPECT_TRUE(screen.view->deleteSelectedButton()->isVisible());
    EXPECT_EQ(screen.view->packagePane()->content(), ProfilePackagePane::Content::multiple);

    screen.view->deleteSelectedButton()->click();
    screen.settle();
    ASSERT_TRUE(screen.view->deleteDialog());
    EXPECT_EQ(ProfileLibraryView::deleteMessage(*screen.library),
              QStringLiteral("선택한 6개 프로파일 파일을 제거합니다. 이 작업은 되돌릴 수 없습니다."));
    auto *dialog = static_cast<VeskDialog *>(screen.view->deleteDialog());
    dialog->cancelButton()->click();
    screen.settle();
    EXPECT_TRUE(screen.library->pendingDeleteIDs().isEmpty());
    EXPECT_EQ(screen.library.store->callCount(QStringLiteral("delete:")), 0);

    screen.view->deleteSelectedButton()->click();
    screen.settle();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return screen.view->deleteDialog() != nullptr; }));
    static_cast<VeskDialog *>(screen.view->deleteDialog())->otherButtons().first()->click();
    screen.library.waitIdle();
    EXPECT_TRUE(screen.library->pendingDeleteIDs().isEmpty());
    EXPECT_EQ(screen.library.store->callCount(QStringLiteral("delete:")), 6);
}

TEST(ProfileLibraryView, DeleteMessages) {
    Library library;
    library.make();
    IPAProvisioningProfile one = libraryProfile(QStringLiteral("11111111-1111-1111-1111-111111111111"), QStringLiteral("com.acme.one"));
    one.name = QStringLiteral("Acme Dev");
    QList<IPAProvisioningProfile> three{one, libraryProfile("u2", "com.acme.two"), libraryProfile("u3", "com.acme.three")};
    library->applyProfiles(three);
    library->requestDelete({one});
    EXPECT_EQ(ProfileLibraryView::deleteMessage(*library),
              QStringLiteral("Acme Dev\nABCDE12345.com.acme.one\n\n설치된 파일에서 제거합니다. 이 작업은 되돌릴 수 없습니다."));
    library->requestDelete(three);
    EXPECT_EQ(ProfileLibraryView::deleteMessage(*library),
              QStringLiteral("선택한 3개 프로파일 파일을 제거합니다. 이 작업은 되돌릴 수 없습니다."));
    library->requestDelete({libraryProfile("gone1", "x"), libraryProfile("gone2", "y")});
    EXPECT_EQ(ProfileLibraryView::deleteMessage(*library),
              QStringLiteral("선택한 2개 프로파일을 설치된 파일에서 제거합니다. 이 작업은 되돌릴 수 없습니다."));
    library->requestDelete({libraryProfile("gone1", "x")});
    EXPECT_EQ(ProfileLibraryView::deleteMessage(*library),
              QStringLiteral("선택한 0개 프로파일 파일을 제거합니다. 이 작업은 되돌릴 수 없습니다."));

    // A profile's name is anyone's: a direction override cannot turn it around, a line break in
    // it is shown, not taken as the end of the line.
    one.name = QStringLiteral("Acme\nDev \u202Egpj.exe");
    library->applyProfiles({one});
    library->requestDelete({one});
    EXPECT_TRUE(ProfileLibraryView::deleteMessage(*library).startsWith(QStringLiteral("Acme\\nDev gpj.exe\n")))
        << ProfileLibraryView::deleteMessage(*library).toStdString();
}

TEST(ProfileLibraryView, DropsTakeProfileFilesAndFoldersOnce) {
    Screen screen;
    screen.library.waitIdle();
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    const QString profile = dir.filePath(QStringLiteral("a.MobileProvision"));
    TestSupport::writeFile(text, "x");
    TestSupport::writeFile(profile, "x");
    EXPECT_FALSE(screen.view->addDropped({text}));
    EXPECT_EQ(screen.library.store->callCount(QStringLiteral("add")), 0);
    screen.library.store->addable.insert(profile, libraryProfile(QStringLiteral("dropped"), QStringLiteral("com.acme.drop")));
    EXPECT_TRUE(screen.view->addDropped({profile, text, profile, dir.path()}));
    screen.library.waitIdle();
    // One job, which takes each file on its own: the profile once, and the folder.
    EXPECT_EQ(screen.library.store->callCount(QStringLiteral("add")), 2);
    EXPECT_EQ(std::count_if(screen.library.store->installed.begin(), screen.library.store->installed.end(),
                            [](const IPAProvisioningProfile &p) { return p.uuid == QStringLiteral("dropped"); }),
              1);
}

// A search hides the rows it leaves out and gives a package the profiles it keeps; it never
// lists the packages anew.
TEST(ProfileLibraryView, TheSearchFiltersTheRowsInPlace) {
    QList<IPAProvisioningProfile> profiles = sixPackages();
    profiles << dated(QStringLiteral("ffffffff-0000-0000-0000-000000000005"), QStringLiteral("com.acme.app5"),
                      fixedNow.addDays(200));
    Screen screen(profiles);
    ProfilePackageList *list = screen.view->packageList();
    ProfilePackageModel *model = list->packageModel();
    ASSERT_EQ(model->rowCount(), 6);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    const auto shown = [list] {
        QList<std::pair<QString, qsizetype>> rows;
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const ProfilePackageRow *package = ProfilePackageModel::rowAt(list->model()->index(row, 0));
            rows.append({package->group.id, package->group.profiles.size()});
        }
        return rows;
    };
    const struct {
        QString search;
        QList<std::pair<QString, qsizetype>> rows;
    } cases[] = {
        {QStringLiteral("app2"), {{QStringLiteral("ABCDE12345.com.acme.app2"), 1}}},
        {QStringLiteral("ffffffff"), {{QStringLiteral("ABCDE12345.com.acme.app5"), 1}}},
        {QStringLiteral("app5"), {{QStringLiteral("ABCDE12345.com.acme.app5"), 2}}},
        {QString(), {}},
    };
    for (const auto &c : cases) {
        screen.library->setSearchText(c.search);
        screen.settle();
        if (c.search.isEmpty())
            EXPECT_EQ(shown().size(), 6);
        else
            EXPECT_EQ(shown(), c.rows) << c.search.toStdString();
        EXPECT_EQ(model->rowCount(), 6) << c.search.toStdString();
    }
    EXPECT_EQ(inserted.size() + removed.size() + resets.size(), 0);
}

TEST(ProfileLibraryView, PackagePaneFollowsTheSelection) {
    QList<IPAProvisioningProfile> profiles = sixPackages();
    profiles[0].expirationDate = fixedNow.addDays(-3);
    Screen screen(profiles);
    ProfilePackageList *list = screen.view->packageList();
    const QStringList visible = keys(screen.library->listState().groups);
    list->clickPackage(visible[1], Qt::NoModifier);
    screen.settle();
    EXPECT_EQ(screen.view->packagePane()->content(), ProfilePackagePane::Content::single);
    EXPECT_EQ(list->anchor(), visible[1]);
    list->clickPackage(visible[3], Qt::ShiftModifier);
    screen.settle();
    EXPECT_EQ(screen.view->packagePane()->content(), ProfilePackagePane::Content::multiple);
    EXPECT_EQ(screen.library->selectedIDs().size(), 3);
    list->clickPackage(visible[2], Qt::NoModifier);
    screen.library->setFilter(ProfileFilter::expired);
    screen.settle();
    EXPECT_EQ(screen.view->packagePane()->content(), ProfilePackagePane::Content::placeholder);

    const ProfilePackageGroup expired{visible[0], {profiles[0]}};
    EXPECT_TRUE(ProfilePackageDelegate::isAllExpired(expired, fixedNow));
    EXPECT_TRUE(ProfilePackageDelegate::isAllExpired({QStringLiteral("none"), {}}, fixedNow));
    EXPECT_TRUE(ProfilePackageDelegate::summaryText(expired, fixedNow).endsWith(QStringLiteral("만료 ") + DateText::day(*profiles[0].expirationDate)));
    const ProfilePackageGroup undated{QStringLiteral("k"), {dated("u", "com.a", std::nullopt)}};
    EXPECT_FALSE(ProfilePackageDelegate::isAllExpired(undated, fixedNow));
    EXPECT_TRUE(ProfilePackageDelegate::summaryText(undated, fixedNow).endsWith(QStringLiteral("만료 —")));
}

TEST(ProfileLibraryView, OnlyWhatThePackagePaneShowsRemakesIt) {
    // A package of a few profiles is a pane of many widgets: what only the header shows (the
    // copied mark, a notice, any other change of the library) leaves them in place.
    Screen screen(sixPackages());
    const QString package = keys(screen.library->listState().groups).value(2);
    screen.library->setSelectedIDs({package});
    // A new choice reads its profiles' details; the pane shows them once they are in.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !screen.library->isLoadingDetails(); }));
    screen.settle();
    ProfilePackagePane &pane = *screen.view->packagePane();
    ASSERT_EQ(pane.content(), ProfilePackagePane::Content::single);
    const QString uuid = screen.library->selectedPackage()->profiles.first().uuid;
    auto *status = pane.findChild<VeskLabel *>(QStringLiteral("paneStatus"));
    const struct {
        const char *change;
        std::function<void()> make;
        bool remade;
    } cases[] = {
        {"copied", [&] { screen.library->copyToPasteboard(QStringLiteral("ABCDE12345")); }, false},
        {"another change", [&] { Q_EMIT screen.library->changed(); }, false},
        {"a compare pick", [&] { screen.library->toggleCompare(uuid); }, true},
    };
    for (const auto &c : cases) {
        const QPointer<QWidget> body = pane.contentWidget();
        c.make();
        screen.settle();
        EXPECT_EQ(body.isNull() || body != pane.contentWidget(), c.remade) << c.change;
    }
    EXPECT_EQ(status->text(), QStringLiteral("복사됨"));
}

// With no package chosen the pane lists the signing certificates; when there are none it says
// why: an empty keyring that a refresh reads again, or a machine where only a Mac can read them.
TEST(ProfileLibraryView, AnEmptyCertificateListSaysWhatWouldFillIt) {
    const struct {
        bool canRead;
        QString text;
    } cases[] = {
        {true, QStringLiteral("%1에 코드 서명 인증서가 없습니다. 새로고침으로 다시 읽을 수 있습니다.")
                   .arg(Keychain::shortName())},
        {false, QStringLiteral(
                    "코드 서명 인증서 목록은 macOS 의 security 도구로 읽습니다. Xcode 가 설치된 Mac 이 필요합니다.")},
    };
    for (const auto &c : cases) {
        Screen screen(sixPackages(), c.canRead);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return screen.library->identitiesLoaded(); }));
        screen.settle();
        ASSERT_EQ(screen.view->packagePane()->content(), ProfilePackagePane::Content::placeholder);
        QStringList shown;
        for (const VeskLabel *label : screen.view->packagePane()->findChildren<VeskLabel *>())
            if (label->isVisibleTo(screen.view.get())) shown << label->text();
        EXPECT_TRUE(shown.contains(c.text)) << c.canRead << ": " << shown.join(u'|').toStdString();
    }
}

// A profile's name is anyone's: its pane writes control characters out as escapes, drops an
// override that would turn the name around, and keeps right-to-left letters from reordering
// what stands beside them.
TEST(ProfileDetailPane, AHostileNameShowsAsItIs) {
    Library library;
    library.make();
    IPAProvisioningProfile hostile = libraryProfile("p1", "com.a");
    hostile.name = QString::fromUtf8("\u0645\u0644\u0641 invoice\u202Egpj.exe\nAd Hoc\a");
    library->applyProfiles({hostile});
    ProfileDetailPane pane(*library, hostile, {[](const QString &) { return false; }, [](const QString &, bool) {}});
    pane.resize(520, 420);
    pane.show();
    QStringList texts;
    for (const VeskLabel *label : pane.findChildren<VeskLabel *>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QString::fromUtf8("\u2068\u0645\u0644\u0641 invoicegpj.exe\\nAd Hoc\\x07\u2069")))
        << texts.join(QStringLiteral(" | ")).toStdString();
    TestSupport::keepScreenshot(pane, QStringLiteral("profile-detail-hostile-name"));
}

// The header says a profile's state once: an expired one's badge reads "만료됨", and no status
// beside it says it again; a valid one reads "유효".
TEST(ProfileDetailPane, TheHeaderSaysTheStateOnce) {
    Library library;
    library.make();
    const QDateTime now = library->now();
    const struct {
        const char *name;
        QDateTime expiry;
        int expiredTexts;
        bool valid;
    } cases[] = {{"expired", now.addDays(-3), 1, false}, {"valid", now.addDays(200), 0, true}, {"soon", now.addDays(9), 0, true}};
    for (const auto &c : cases) {
        IPAProvisioningProfile profile = libraryProfile(QStringLiteral("p1"), QStringLiteral("com.a"));
        profile.expirationDate = c.expiry;
        ProfileDetailPane pane(*library, profile, {[](const QString &) { return false; }, [](const QString &, bool) {}});
        int expired = 0;
        bool valid = false;
        for (const VeskLabel *label : pane.findChildren<VeskLabel *>()) {
            expired += label->text() == QStringLiteral("만료됨");
            valid = valid || label->text() == QStringLiteral("유효");
        }
        for (const ExpiryBadge *badge : pane.findChildren<ExpiryBadge *>())
            expired += badge->text() == QStringLiteral("만료됨");
        EXPECT_EQ(expired, c.expiredTexts) << c.name;
        EXPECT_EQ(valid, c.valid) << c.name;
    }
}

TEST(ProfileDetailPane, RequestsGoThroughTheLibrary) {
    Library library;
    library.make();
    QList<IPAProvisioningProfile> profiles{libraryProfile("p1", "com.a"), libraryProfile("p2", "com.b"),
                                           libraryProfile("p3", "com.c")};
    library->applyProfiles(profiles);
    QSet<QString> open;
    ProfileDetailPane::Expansion expansion{[&](const QString &uuid) { return open.contains(uuid); },
                                           [&](const QString &uuid, bool on) { on ? (void)open.insert(uuid) : (void)open.remove(uuid); }};
    {
        ProfileDetailPane pane(*library, profiles[0], expansion);
        EXPECT_EQ(pane.compareButton()->toolTip(), QStringLiteral("비교 대상으로 고르기 (최대 2개)"));
        // The file manager's own name: Finder only on the Mac.
        auto *reveal = pane.findChild<QAbstractButton *>(QStringLiteral("revealFile"));
        ASSERT_TRUE(reveal);
        EXPECT_EQ(reveal->text(), PlatformWords::fileManagerName());
        if (PlatformWords::current() != PlatformWords::Desktop::mac) {
            EXPECT_EQ(reveal->text(), QStringLiteral("파일 관리자"));
        }
        pane.compareButton()->click();
    }
    library->toggleCompare("p2");
    {
        ProfileDetailPane third(*library, profiles[2], expansion);
        EXPECT_EQ(third.compareButton()->toolTip(), QStringLiteral("비교 대상으로 고르기 (먼저 고른 A 가 빠집니다)"));
        ProfileDetailPane second(*library, profiles[1], expansion);
        EXPECT_EQ(second.compareButton()->text(), QStringLiteral("비교 B"));
        EXPECT_EQ(second.compareButton()->toolTip(), QStringLiteral("비교 대상 B 에서 빼기"));
    }
    EXPECT_EQ(library->compareUUIDs(), (QStringList{"p1", "p2"}));

    library->requestDelete(profiles);
    {
        ProfileDetailPane pane(*library, profiles[2], expansion);
        pane.findChild<QAbstractButton *>(QStringLiteral("deleteOne"))->click();
    }
    EXPECT_EQ(library->pendingDeleteIDs(), QStringList{"p3"});

    {
        ProfileDetailPane pane(*library, profiles[2], expansion);
        static_cast<QAbstractButton *>(pane.detailsToggle())->click();
    }
    EXPECT_TRUE(open.contains("p3"));

    // Open, with details that provision every device and list none.
    ProvisioningProfileDetails all = detailsOf(profiles[2]);
    all.provisionsAllDevices = true;
    all.timeToLive = 365;
    library->setDetails({{profiles[2].uuid, all}});
    {
        ProfileDetailPane pane(*library, profiles[2], expansion);
        QStringList texts;
        for (const VeskLabel *label : pane.findChildren<VeskLabel *>())
            texts << label->text();
        EXPECT_TRUE(texts.contains(QStringLiteral("기기 · 모든 기기")));
        EXPECT_TRUE(texts.contains(QStringLiteral("기기 목록 없이 모든 기기에서 동작합니다.")));
        EXPECT_TRUE(texts.contains(QStringLiteral("기기 모두 · 인증서 0 · 엔타이틀먼트 0")));
        EXPECT_TRUE(texts.contains(QStringLiteral("인증서를 읽지 못했습니다.")));
        EXPECT_FALSE(pane.findChild<QAbstractButton *>(QStringLiteral("copyUDIDs")));
    }
    ProvisioningProfileDetails listed = all;
    listed.provisionsAllDevices = false;
    listed.devices = {QStringLiteral("UDID-1"), QStringLiteral("UDID-2"), QStringLiteral("UDID-3")};
    library->setDetails({{profiles[2].uuid, listed}});
    {
        ProfileDetailPane pane(*library, profiles[2], expansion);
        auto *copy = pane.findChild<QAbstractButton *>(QStringLiteral("copyUDIDs"));
        ASSERT_TRUE(copy);
        copy->click();
        EXPECT_EQ(library.copied.last(), QStringLiteral("UDID-1\nUDID-2\nUDID-3"));
    }

    ProvisioningProfileDetails d = detailsOf(profiles[0]);
    d.entitlements = {{QStringLiteral("aps-environment"), QStringLiteral("production")},
                      {QStringLiteral("get-task-allow"), QStringLiteral("true")}};
    EXPECT_EQ(ProfileDetailPane::entitlementLines(d), QStringLiteral("aps-environment = production\nget-task-allow = true"));
    EXPECT_EQ(ProfileDetailPane::deviceListHeight(3), 70);
    EXPECT_EQ(ProfileDetailPane::deviceListHeight(8), 160);
    EXPECT_EQ(ProfileDetailPane::deviceListHeight(50), 160);
}

TEST(ProfileLibraryView, CompareTrayKeepsItsLastPicksWhileItHides) {
    Screen screen(sixPackages());
    const QString a = screen.library->profiles()[0].uuid;
    const QString b = screen.library->profiles()[1].uuid;
    screen.library->toggleCompare(a);
    screen.settle();
    EXPECT_TRUE(screen.view->isCompareTrayVisible());
    auto *open = screen.view->compareTray()->findChild<QAbstractButton *>(QStringLiteral("compareOpen"));
    ASSERT_TRUE(open);
    EXPECT_FALSE(open->isEnabled());
    screen.library->toggleCompare(b);
    screen.settle();
    open = screen.view->compareTray()->findChild<QAbstractButton *>(QStringLiteral("compareOpen"));
    EXPECT_TRUE(open->isEnabled());
    screen.library->toggleCompare(a);
    screen.library->toggleCompare(b);
    screen.settle();
    EXPECT_FALSE(screen.view->isCompareTrayVisible());
    EXPECT_EQ(screen.view->compareTrayUUIDs(), QStringList{b});
}

namespace {

// Two profiles of one app in a fresh library, both picked for comparison.
std::pair<IPAProvisioningProfile, IPAProvisioningProfile> pickTwoToCompare(Library &library) {
    library.make();
    const IPAProvisioningProfile a = libraryProfile("a", "com.a");
    const IPAProvisioningProfile b = libraryProfile("b", "com.a");
    library->applyProfiles({a, b});
    library->toggleCompare(a.uuid);
    library->toggleCompare(b.uuid);
    return {a, b};
}

} // namespace

TEST(ProfileCompareView, SummaryAndListHeights) {
    Library library;
    const auto [a, b] = pickTwoToCompare(library);
    EXPECT_FALSE(ProfileCompareView(*library).diff().has_value());
    EXPECT_TRUE(ProfileCompareView(*library).summaryText().isEmpty());

    // The same contents under both picks: nothing differs.
    const ProvisioningProfileDetails same = detailsOf(a, {"UDID-1"});
    library->setDetails({{a.uuid, same}, {b.uuid, same}});
    EXPECT_EQ(ProfileCompareView(*library).summaryText(), QStringLiteral("차이 없음"));

    ProvisioningProfileDetails other = detailsOf(b, {"UDID-1", "UDID-2"});
    library->setDetails({{a.uuid, same}, {b.uuid, other}});
    const ProfileCompareView view(*library);
    ASSERT_TRUE(view.diff().has_value());
    EXPECT_EQ(view.summaryText(), QStringLiteral("다른 항목 %1 · 기기 ±1 · 인증서 ±0 · 엔타이틀먼트 0")
                                      .arg(view.diff()->differingRowCount()));
}

// A group list is as tall as its lines in their own font, up to the cap; a longer one scrolls.
// (Its height was once guessed from the count at DejaVu's line height, and cut Noto's lines.)
TEST(ProfileCompareView, GroupListsAreAsTallAsTheirLinesUpToACap) {
    Library library;
    const auto [a, b] = pickTwoToCompare(library);
    QStringList many;
    for (int i = 0; i < 40; ++i)
        many << QStringLiteral("UDID-%1").arg(i, 2, 10, QLatin1Char('0'));
    library->setDetails({{a.uuid, detailsOf(a, {"UDID-A1", "UDID-A2", "UDID-A3"})}, {b.uuid, detailsOf(b, many)}});
    ProfileCompareView view(*library);
    view.resize(900, 700);
    view.show();
    ASSERT_TRUE(TestSupport::waitUntil([&view] { return view.findChildren<VeskFitScroll *>().size() == 2; }));
    QList<VeskFitScroll *> lists = view.findChildren<VeskFitScroll *>();
    std::sort(lists.begin(), lists.end(), [](VeskFitScroll *x, VeskFitScroll *y) {
        return x->widget()->sizeHint().height() < y->widget()->sizeHint().height();
    });
    const VeskFitScroll *few = lists.front();
    const VeskFitScroll *forty = lists.back();
    // The layouts of the cards and of the scrolling body settle over a few passes of events.
    EXPECT_TRUE(TestSupport::waitUntil([few] { return few->height() == few->widget()->sizeHint().height(); }))
        << few->height() << " of " << few->widget()->sizeHint().height();
    EXPECT_EQ(few->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(TestSupport::waitUntil([forty] { return forty->height() == ProfileCompareView::groupListCap(); }))
        << forty->height() << " of " << ProfileCompareView::groupListCap();
    EXPECT_GT(forty->verticalScrollBar()->maximum(), 0);
}

// A certificate row is one line cut in the middle: the start of its name and the fingerprint at
// its end stay in sight however narrow its card.
TEST(ProfileCompareView, ACertificateRowIsOneLineCutInTheMiddle) {
    Library library;
    const auto [a, b] = pickTwoToCompare(library);
    ProvisioningProfileDetails withCertificate = detailsOf(a);
    ProfileCertificate certificate;
    certificate.summary = QStringLiteral("Apple Distribution: Morlenta Enterprise Distribution Co., Ltd. (MORLENTA01)");
    certificate.sha1 = QStringLiteral("0123456789ABCDEF0123456789ABCDEF01234567");
    withCertificate.certificates = {certificate};
    library->setDetails({{a.uuid, withCertificate}, {b.uuid, detailsOf(b)}});
    ProfileCompareView view(*library);
    view.resize(900, 700);
    view.show();
    QCoreApplication::processEvents();
    const QString label = certificate.summary + QStringLiteral(" · 01234567");
    VeskSelectableText *row = nullptr;
    for (VeskSelectableText *text : view.findChildren<VeskSelectableText *>())
        if (text->fullText() == label) row = text;
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return row->width() > 0 && row->width() < row->sizeHint().width(); }));
    EXPECT_TRUE(row->text().startsWith(QStringLiteral("Apple"))) << row->text().toStdString();
    EXPECT_TRUE(row->text().endsWith(QStringLiteral("01234567"))) << row->text().toStdString();
    EXPECT_TRUE(row->text().contains(QStringLiteral("…"))) << row->text().toStdString();
    EXPECT_LT(row->height(), 2 * row->fontMetrics().lineSpacing()) << "one line";
    EXPECT_EQ(row->toolTip(), label.toHtmlEscaped());
}

// The three cards divide the width: a long entitlement value breaks inside itself rather than
// claim its whole length and squeeze the device and certificate cards to a few characters.
TEST(ProfileCompareView, TheCardsDivideTheWidth) {
    Library library;
    const auto [a, b] = pickTwoToCompare(library);
    ProvisioningProfileDetails left = detailsOf(a, {"00008110-0000000000000001"});
    ProvisioningProfileDetails right = detailsOf(b, {"00008110-0000000000000002"});
    left.entitlements = {{QStringLiteral("application-identifier"), QStringLiteral("ABCDE12345.com.morlenta.mosaic")}};
    right.entitlements = {{QStringLiteral("application-identifier"),
                           QStringLiteral("MORLENTA01.com.morlenta.ledger.widget.extension.notification.service")}};
    library->setDetails({{a.uuid, left}, {b.uuid, right}});
    ProfileCompareView view(*library);
    view.resize(900, 700);
    view.show();
    QList<VeskCard *> cards;
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        cards = view.findChildren<VeskCard *>();
        return cards.size() == 3 && cards.first()->width() > 0;
    }));
    for (VeskCard *card : cards)
        EXPECT_LE(std::abs(card->width() - cards.first()->width()), 2) << card->width() << " against " << cards.first()->width();
}

class ProfileCompareAtTextSizes : public KitSettingsTest {};

// The header gives the two names their own width before the summary's: at a large text size the
// summary wraps beside names that fit, rather than keep one line and cut them.
TEST_F(ProfileCompareAtTextSizes, TheSummaryYieldsBeforeTheNames) {
    for (const double scale : {1.0, 1.35, 1.5}) {
        defaults().setNumber(VeskSettings::textScaleKey, scale);
        Library library;
        library.make();
        IPAProvisioningProfile a = libraryProfile("a", "com.a");
        IPAProvisioningProfile b = libraryProfile("b", "com.a");
        a.name = QStringLiteral("Mosaic AdHoc Profile");
        b.name = QStringLiteral("Ledger AdHoc Profile");
        library->applyProfiles({a, b});
        library->toggleCompare(a.uuid);
        library->toggleCompare(b.uuid);
        library->setDetails({{a.uuid, detailsOf(a, {"UDID-1"})}, {b.uuid, detailsOf(b, {"UDID-2"})}});
        ProfileCompareView view(*library);
        view.resize(1100, 760);
        view.show();
        QCoreApplication::processEvents();
        const std::string at = VeskTextScale::percentText(scale).toStdString();
        auto *summary = view.findChild<VeskLabel *>(QStringLiteral("compareSummary"));
        ASSERT_NE(summary, nullptr);
        EXPECT_FALSE(summary->isCut()) << at;
        for (const QString &side : {QStringLiteral("sideA"), QStringLiteral("sideB")}) {
            const VeskLabel *name = view.findChild<VeskLabel *>(side);
            ASSERT_NE(name, nullptr);
            EXPECT_FALSE(name->isCut()) << side.toStdString() << " at " << at << ", " << name->width() << " wide";
        }
    }
}

// The Profiles tab over a library with six packages, its section choice and time in the test's hand.
struct TabRig {
    Library library;
    std::shared_ptr<ManualTimers> timers = std::make_shared<ManualTimers>();
    ProfileSection chosen = ProfileSection::library;
    std::function<void()> notify;
    int signingReloads = 0;
    PageServices services;
    std::unique_ptr<ProfilesTabPage> page;

    TabRig() {
        library.make();
        library->applyProfiles(sixPackages());
        services.add(*library);
        services.keep(std::shared_ptr<Timers>(timers));
        services.keep(ProfilesTabPage::FormPort{[this] { ++signingReloads; }});
        services.keep(ProfilesTabPage::SectionPort{[this] { return chosen; }, [](ProfileSection) {},
                                                   [this](QObject *, std::function<void()> changed) { notify = changed; }});
        PageContext context;
        context.title = QStringLiteral("프로파일 관리");
        context.services = &services;
        page = std::make_unique<ProfilesTabPage>(context);
    }
    void choose(ProfileSection section) {
        chosen = section;
        notify();
    }
};

TEST(ProfilesTabPage, SwitchesSectionsAndReadsAgainOnTheWayBack) {
    TabRig rig;
    Library &library = rig.library;
    ProfilesTabPage &page = *rig.page;
    auto &timers = rig.timers;
    page.resize(1280, 800);
    page.show();
    EXPECT_TRUE(page.sectionScreen(ProfileSection::library));
    EXPECT_FALSE(page.sectionScreen(ProfileSection::download));
    EXPECT_FALSE(page.showsLoadingIndicator());

    const qsizetype loadsBefore = library.store->callCount(QStringLiteral("load"));
    rig.choose(ProfileSection::download);
    EXPECT_TRUE(page.showsLoadingIndicator());
    EXPECT_FALSE(page.sectionScreen(ProfileSection::download));
    timers->advance(std::chrono::milliseconds(16));
    EXPECT_TRUE(page.sectionScreen(ProfileSection::download));
    EXPECT_EQ(page.activeSection(), ProfileSection::download);
    EXPECT_FALSE(page.sectionScreen(ProfileSection::library)->isEnabled());
    timers->advance(std::chrono::milliseconds(166));
    EXPECT_EQ(page.shownSection(), ProfileSection::download);
    EXPECT_FALSE(page.showsLoadingIndicator());
    EXPECT_EQ(library.store->callCount(QStringLiteral("load")), loadsBefore);

    rig.choose(ProfileSection::library);
    timers->advance(std::chrono::milliseconds(16));
    timers->advance(std::chrono::milliseconds(166));
    EXPECT_EQ(page.shownSection(), ProfileSection::library);
    EXPECT_EQ(rig.signingReloads, 1);
    library.waitIdle();
    EXPECT_EQ(library.store->callCount(QStringLiteral("load")), loadsBefore + 1);
}

// A section chosen puts the keys in the section shown, from the section before or from the bar
// that chose it, as a tab chosen does: on 프로파일 다운로드 they stayed on the bar, or went there
// when the library they were in hid.
TEST(ProfilesTabPage, TheSectionChosenTakesTheKeys) {
    TabRig rig;
    QPushButton *inDownload = nullptr;
    rig.services.keep(ProfilesTabPage::DownloadScreen{[&](QWidget *parent) {
        auto *screen = new QWidget(parent);
        auto *column = new QVBoxLayout(screen);
        inDownload = new QPushButton(QStringLiteral("새 키"), screen);
        column->addWidget(inDownload);
        return screen;
    }});
    PageContext context;
    context.title = QStringLiteral("프로파일 관리");
    context.services = &rig.services;
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *bar = new QPushButton(QStringLiteral("하위 메뉴"), &window);
    column->addWidget(bar);
    auto *page = new ProfilesTabPage(context);
    column->addWidget(page, 1);
    window.resize(1280, 800);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const struct {
        const char *name;
        bool fromBar;
    } cases[] = {{"from the library", false}, {"from the bar", true}};
    for (const auto &c : cases) {
        rig.choose(ProfileSection::library);
        rig.timers->advance(std::chrono::milliseconds(400));
        ASSERT_EQ(page->shownSection(), ProfileSection::library) << c.name;
        QWidget *start = bar;
        if (!c.fromBar) {
            ASSERT_TRUE(TestSupport::waitUntil([&] {
                return (start = KeysAcrossRebuild::firstControl(page->sectionScreen(ProfileSection::library))) != nullptr;
            })) << c.name;
        }
        start->setFocus(Qt::TabFocusReason);
        rig.choose(ProfileSection::download);
        rig.timers->advance(std::chrono::milliseconds(16));
        rig.timers->advance(std::chrono::milliseconds(166));
        ASSERT_EQ(page->shownSection(), ProfileSection::download) << c.name;
        EXPECT_EQ(QApplication::focusWidget(), inDownload) << c.name << ": " << QApplication::focusWidget();
    }
}

TEST(ProfilesTabPage, AChoiceTakenBackWithinTheFirstStepBuildsNothing) {
    TabRig rig;
    Library &library = rig.library;
    ProfilesTabPage &page = *rig.page;
    const qsizetype loadsBefore = library.store->callCount(QStringLiteral("load"));
    rig.choose(ProfileSection::download);
    rig.timers->advance(std::chrono::milliseconds(8));
    rig.choose(ProfileSection::library);
    rig.timers->advance(std::chrono::milliseconds(400));
    EXPECT_FALSE(page.sectionScreen(ProfileSection::download));
    EXPECT_EQ(page.shownSection(), ProfileSection::library);
    EXPECT_EQ(library.store->callCount(QStringLiteral("load")), loadsBefore);
}

// The add panel takes folders as well as files, several at a time, under its own "추가" button;
// a folder is taken as picked instead of being opened.
TEST(ProfilePicker, TakesFilesAndFoldersAsPicked) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Profiles"));
    TestSupport::writeFile(dir.filePath(QStringLiteral("a.mobileprovision")), "profile");
    ProfilePicker picker;
    EXPECT_EQ(picker.fileMode(), QFileDialog::ExistingFiles);
    EXPECT_EQ(picker.addButton()->text(), QStringLiteral("추가"));
    auto *message = picker.findChild<QLabel *>(QStringLiteral("profilePickerMessage"));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text(), QStringLiteral("프로파일이 든 폴더나 프로파일 파일(.mobileprovision)을 선택하세요. 폴더를 고르면 그 "
                                              "안의 프로파일을 모두 추가합니다."));
    picker.setDirectory(dir.path());
    picker.selectFile(dir.filePath(QStringLiteral("Profiles")));
    ASSERT_TRUE(picker.addButton()->isEnabled());
    picker.addButton()->click();
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.picked(), QStringList{dir.filePath(QStringLiteral("Profiles"))});

    ProfilePicker both;
    both.setDirectory(dir.path());
    both.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("\"Profiles\" \"a.mobileprovision\""));
    both.addButton()->click();
    EXPECT_EQ(both.result(), QDialog::Accepted);
    QStringList picked = both.picked();
    picked.sort();
    EXPECT_EQ(picked, (QStringList{dir.filePath(QStringLiteral("Profiles")), dir.filePath(QStringLiteral("a.mobileprovision"))}));

    // Nothing that exists: the panel stays.
    ProfilePicker none;
    none.setDirectory(dir.path());
    none.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("missing"));
    none.accept();
    EXPECT_NE(none.result(), QDialog::Accepted);
    EXPECT_TRUE(none.picked().isEmpty());
}

TEST(ProfileLibraryView, AChangeElsewhereRemakesNoCountOrChip) {
    // The summary counts and the chips go over every profile: a toast or a notice leaves them as
    // they are, and a choice remakes only what shows it.
    Screen screen(sixPackages());
    const struct {
        const char *part;
        std::function<QWidget *()> widget;
        bool remadeByKind;
    } cases[] = {
        {"count", [&] { return screen.view->findChild<QWidget *>(QStringLiteral("countNumber")); }, false},
        {"team chip", [&] { return static_cast<QWidget *>(screen.view->findChild<TeamTabBar *>()->chips().value(0)); },
         false},
        {"kind chip",
         [&] { return static_cast<QWidget *>(screen.view->findChild<CertKindTabBar *>()->chips().value(0)); }, true},
    };
    QList<QPointer<QWidget>> shown;
    for (const auto &c : cases) {
        shown << c.widget();
        ASSERT_TRUE(shown.last()) << c.part;
    }
    Q_EMIT screen.library->changed();
    screen.settle();
    for (qsizetype i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i].data(), cases[i].widget()) << cases[i].part;
    screen.library->setSelectedCertKindRaw(ProfileCertKinds::rawValue(ProfileCertKind::adHoc));
    screen.settle();
    for (qsizetype i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i].isNull(), cases[i].remadeByKind) << cases[i].part;
}

// A detail row's label column is as wide as the widest word or phrase among the labels under each
// other, so "プラットフォーム" stays one word, and every row of the card keeps the same column.
TEST(LibraryInfoRow, TheLabelColumnHoldsItsWidestPhraseWhole) {
    const QStringList column{QStringLiteral("種類"), QStringLiteral("プラットフォーム"), QStringLiteral("有効期限")};
    QWidget card;
    QList<VeskLabel *> keys;
    for (const QString &label : column) {
        QWidget *row = LibraryParts::infoRow(label, QStringLiteral("iOS"), false, VeskColor::ink, &card, column);
        keys << row->findChild<VeskLabel *>(QStringLiteral("infoRowLabel"));
        ASSERT_NE(keys.last(), nullptr);
    }
    for (const VeskLabel *key : keys) {
        EXPECT_EQ(key->width(), keys.first()->width()) << key->text().toStdString();
        EXPECT_EQ(VeskLabel::shownLines(key->text(), key->currentFont(), key->width(), true, 0, Qt::ElideNone).size(), 1)
            << key->text().toStdString() << " in " << key->width();
    }
    // Alone, a label too takes the room its own widest word needs.
    std::unique_ptr<QWidget> alone(LibraryParts::infoRow(QStringLiteral("プラットフォーム"), QStringLiteral("iOS"), false, VeskColor::ink));
    const auto *key = alone->findChild<VeskLabel *>(QStringLiteral("infoRowLabel"));
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(VeskLabel::shownLines(key->text(), key->currentFont(), key->width(), true, 0, Qt::ElideNone).size(), 1);
}

// The filter chips draw where the keys are, chosen or not: their pictures with the focus and
// without it were the same, so Tab moved through them unseen.
TEST(LibraryChips, AChipWithTheKeysLooksIt) {
    for (const bool chosen : {false, true}) {
        QWidget window;
        auto *row = new QHBoxLayout(&window);
        FilterChip::Look look;
        look.title = QStringLiteral("만료 임박");
        look.count = 3;
        look.isSelected = chosen;
        auto *chip = new FilterChip(look);
        auto *status = new StatusFilterButton(QStringLiteral("전체"), VeskColor::accent);
        status->setSelected(chosen);
        auto *elsewhere = new QPushButton(QStringLiteral("다른 곳"));
        row->addWidget(chip);
        row->addWidget(status);
        row->addWidget(elsewhere);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        for (QWidget *control : {static_cast<QWidget *>(chip), static_cast<QWidget *>(status)}) {
            // Laid out as their grid lays them out: at least as large as they ask.
            control->resize(control->sizeHint().expandedTo(control->minimumSizeHint()).expandedTo(QSize(60, 28)));
            elsewhere->setFocus();
            const QImage without = control->grab().toImage();
            control->setFocus();
            ASSERT_TRUE(control->hasFocus());
            EXPECT_NE(control->grab().toImage(), without) << control->metaObject()->className() << (chosen ? " chosen" : "");
        }
    }
}
