#include "base/APKBuildError.h"
#include "base/APKBuildProduct.h"
#include "base/AppPlatform.h"
#include "base/InstalledJVM.h"

#include <QSet>

#include <gtest/gtest.h>

TEST(SharedModels, RawValuesAreExactAndCaseSensitive) {
    EXPECT_EQ(AppPlatforms::fromRawValue(QStringLiteral("ios")), AppPlatform::ios);
    EXPECT_EQ(AppPlatforms::fromRawValue(QStringLiteral("android")), AppPlatform::android);
    EXPECT_FALSE(AppPlatforms::fromRawValue(QStringLiteral("iOS")));
    EXPECT_FALSE(AppPlatforms::fromRawValue(QStringLiteral("Android")));
    EXPECT_FALSE(AppPlatforms::fromJson(QJsonValue(1)));
    EXPECT_EQ(APKBuildProducts::fromRawValue(QStringLiteral("aab")), APKBuildProduct::aab);
    EXPECT_FALSE(APKBuildProducts::fromRawValue(QStringLiteral("AAB")));
    EXPECT_EQ(AppPlatforms::allCases().first(), AppPlatform::ios);
    EXPECT_EQ(APKBuildProducts::rawValue(APKBuildProduct::apk), QStringLiteral("apk"));
}

TEST(SharedModels, InstalledJVMIdentityIsItsHome) {
    const InstalledJVM a{QStringLiteral("/opt/jdk17"), 17, QStringLiteral("17.0.9"), QStringLiteral("Eclipse Temurin")};
    InstalledJVM b = a;
    b.vendor = QStringLiteral("Azul Zulu");
    EXPECT_NE(a, b);
    EXPECT_EQ(a.id(), b.id());
    EXPECT_EQ(QSet<InstalledJVM>({a, a, b}).size(), 2);
    EXPECT_EQ(a.displayName(), QStringLiteral("JDK 17 · Eclipse Temurin (17.0.9)"));
}

TEST(SharedModels, APKBuildErrorTexts) {
    EXPECT_EQ(APKBuildError::gradleFailed(1).message(), QStringLiteral("Gradle 빌드 실패 (exit 1). 로그를 확인하세요."));
    EXPECT_EQ(APKBuildError::gradleFailed(-1).message(), QStringLiteral("Gradle 빌드 실패 (exit -1). 로그를 확인하세요."));
    EXPECT_EQ(APKBuildError::artifactNotFound(QStringLiteral("aab")).message(),
              QStringLiteral("build/outputs 에서 .aab 산출물을 찾지 못했습니다. Gradle 로그를 확인하세요."));
    EXPECT_EQ(APKBuildError::failed(QString()).message(), QString());
    EXPECT_EQ(APKBuildError::jdkNotSelected().kind(), APKBuildError::Kind::jdkNotSelected);
}
