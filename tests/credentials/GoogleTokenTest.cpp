#include "support/credentials/FakeGoogleOAuth.h"
#include "credentials/GoogleOAuthTokenProvider.h"
#include "support/credentials/TestKeys.h"
#include "platform/SyncWait.h"
#include "platform/WebRequest.h"
#include "platform/WebToken.h"

#include <openssl/evp.h>

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

const QString email = QStringLiteral("play@demo.iam.gserviceaccount.com");

QByteArray der(const QByteArray &hex) { return QByteArray::fromHex(hex); }

template <typename F>
RS256::KeyError keyErrorOf(F call) {
    try {
        call();
    } catch (const RS256::KeyError &error) {
        return error;
    }
    ADD_FAILURE() << "no KeyError";
    return RS256::KeyError::invalidPEM();
}

GoogleServiceAccount::LoadError loadErrorOf(const QByteArray &json) {
    try {
        GoogleServiceAccount::load(json);
    } catch (const GoogleServiceAccount::LoadError &error) {
        return error;
    }
    ADD_FAILURE() << "loaded: " << json.constData();
    return GoogleServiceAccount::LoadError::notJSON();
}

// A provider against the fake endpoint with a clock the test moves.
struct TokenRig {
    FakeGoogleOAuth google{TestKeys::rsa().publicPem, email, GoogleOAuthTokenProvider::androidPublisherScope()};
    QDateTime now = QDateTime(QDate(2025, 6, 1), QTime(9, 0), Qt::UTC);
    GoogleServiceAccount account;
    std::unique_ptr<GoogleOAuthTokenProvider> provider;

    explicit TokenRig(const QString &keyID = QStringLiteral("kid-1")) {
        account.clientEmail = email;
        account.privateKey = QString::fromLatin1(TestKeys::rsa().pkcs8Pem);
        account.privateKeyID = keyID;
        account.tokenURI = google.tokenURI();
        provider = std::make_unique<GoogleOAuthTokenProvider>(account, GoogleOAuthTokenProvider::androidPublisherScope(),
                                                              [this] { return now; });
    }
    QString token() { return SyncWait::run(provider->accessToken()); }
    GoogleOAuthTokenProvider::TokenError tokenError() {
        try {
            token();
        } catch (const GoogleOAuthTokenProvider::TokenError &error) {
            return error;
        }
        ADD_FAILURE() << "no TokenError";
        return GoogleOAuthTokenProvider::TokenError::missingAccessToken();
    }
};

} // namespace

// A PEM armour around the given DER bytes, as a hand-edited key file would hold them.
QString armoured(const QByteArray &der) {
    return QStringLiteral("-----BEGIN PRIVATE KEY-----\n") + QString::fromLatin1(der.toBase64()) +
           QStringLiteral("\n-----END PRIVATE KEY-----\n");
}

// Escaped as the private_key value of a service-account JSON file holds it.
QString escapedLineBreaks(const QByteArray &pem) { return QString::fromLatin1(pem).replace(QLatin1String("\n"), QLatin1String("\\n")); }

TEST(RS256, ReadsTheKeysOpensslWrites) {
    const TestKeys::CommandLineKeys &keys = TestKeys::commandLine();
    ASSERT_TRUE(keys.rsaPkcs1.startsWith("-----BEGIN RSA PRIVATE KEY-----"));
    const struct {
        const char *name;
        QString pem;
    } cases[] = {
        {"PKCS#8", QString::fromLatin1(keys.rsaPkcs8)},
        {"PKCS#1", QString::fromLatin1(keys.rsaPkcs1)},
        {"PKCS#8 with escaped line breaks", escapedLineBreaks(keys.rsaPkcs8)},
        {"PKCS#1 with escaped line breaks", escapedLineBreaks(keys.rsaPkcs1)},
        {"PKCS#8 indented, with CR LF", QString::fromLatin1(keys.rsaPkcs8).replace(QLatin1String("\n"), QLatin1String("\r\n  "))},
    };
    for (const auto &c : cases) {
        try {
            const RS256::PrivateKey key = RS256::makePrivateKey(c.pem);
            EXPECT_EQ(EVP_PKEY_get_bits(key.get()), 2048) << c.name;
            EXPECT_TRUE(TestKeys::verifyRs256("message", RS256::sign("message", key), keys.rsaPublic)) << c.name;
        } catch (const RS256::KeyError &error) {
            ADD_FAILURE() << c.name << ": " << error.message().toStdString();
        }
    }
}

// Other keys, locked keys, broken and cut keys are refused in the program's own words, and a
// locked key is never asked a passphrase for.
TEST(RS256, RefusesWhatIsNoUsableRsaKey) {
    const TestKeys::CommandLineKeys &keys = TestKeys::commandLine();
    const QString pkcs8 = QString::fromLatin1(keys.rsaPkcs8);
    QStringList lines = pkcs8.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString bodyCut = QStringList(lines.mid(0, lines.size() / 2) + lines.mid(lines.size() - 1)).join(QLatin1Char('\n'));
    const QString textCut = pkcs8.left(pkcs8.size() / 2);
    using Kind = RS256::KeyError::Kind;
    const struct {
        const char *name;
        QString pem;
        Kind kind;
    } cases[] = {
        {"an EC key", QString::fromLatin1(keys.ecPkcs8), Kind::notRSA},
        {"an Ed25519 key", QString::fromLatin1(keys.ed25519Pkcs8), Kind::notRSA},
        {"an encrypted PKCS#8 key", QString::fromLatin1(keys.encryptedPkcs8), Kind::encrypted},
        {"an encrypted traditional key", QString::fromLatin1(keys.encryptedPkcs1), Kind::encrypted},
        {"garbage", QStringLiteral("not a key at all"), Kind::invalidPEM},
        {"an empty armour", QStringLiteral("-----BEGIN PRIVATE KEY-----\n-----END-----"), Kind::invalidPEM},
        {"a key cut short", textCut, Kind::invalidPEM},
        {"a key whose body lost lines", bodyCut, Kind::malformedDER},
        {"a public key", QString::fromLatin1(keys.rsaPublic), Kind::malformedDER},
        {"one byte", armoured(der("30")), Kind::malformedDER},
        {"five length bytes", armoured(der("3085000000000100")), Kind::malformedDER},
        {"indefinite length", armoured(der("308000")), Kind::malformedDER},
        {"runs past the end", armoured(der("300502010000")), Kind::malformedDER},
        {"not a sequence", armoured(der("020100")), Kind::malformedDER},
        {"a nested sequence in the version's place", armoured(der("3006300402020000")), Kind::malformedDER},
        {"odd algorithm slot", armoured(der("30060201000401ff")), Kind::malformedDER},
        {"no octet string", armoured(der("3015020100300d06092A864886F70D0101010500020100")), Kind::malformedDER},
        {"length past the end", armoured(der("3004020100")), Kind::malformedDER},
        {"a zero modulus", armoured(der("3008020100020300000")), Kind::malformedDER},
    };
    const QString malformed = QStringLiteral("개인 키의 DER 구조가 올바르지 않습니다 (");
    for (const auto &c : cases) {
        const RS256::KeyError error = keyErrorOf([&] { RS256::makePrivateKey(c.pem); });
        EXPECT_EQ(error.kind(), c.kind) << c.name << ": " << error.message().toStdString();
        switch (c.kind) {
        case Kind::notRSA:
            EXPECT_EQ(error.message(), QStringLiteral("RSA 키가 아닙니다. Google 서비스 계정 키는 rsaEncryption 키여야 합니다."));
            break;
        case Kind::encrypted:
            EXPECT_EQ(error.message(), QStringLiteral("개인 키가 암호로 잠겨 있습니다. Google 이 내려준 서비스 계정 JSON 키 "
                                                      "파일의 private_key 를 그대로 쓰세요."));
            break;
        case Kind::invalidPEM:
            EXPECT_EQ(error.message(), QStringLiteral("개인 키 PEM을 해석하지 못했습니다. 서비스 계정 JSON 키 파일의 "
                                                      "private_key 값을 확인하세요."));
            break;
        default:
            EXPECT_TRUE(error.message().startsWith(malformed) && !error.detail().isEmpty())
                << c.name << ": " << error.message().toStdString();
        }
    }
}

// A key shorter than Google's, a text with two keys (whichever comes first) and text after the
// key's END line were made by hand or damaged: each is refused in words before anything is signed.
TEST(RS256, RefusesShortDoubledAndTrailedKeys) {
    const TestKeys::CommandLineKeys &keys = TestKeys::commandLine();
    const QString good = QString::fromLatin1(keys.rsaPkcs8), short512 = QString::fromLatin1(keys.rsa512Pkcs8);
    using Kind = RS256::KeyError::Kind;
    // Each refusal ends by asking for the key as Google issued it.
    const QString asIssued = QStringLiteral(" Google 이 내려준 서비스 계정 JSON 키 파일의 private_key 를 그대로 쓰세요.");
    const auto tooShort = [&asIssued](int bits) {
        return QStringLiteral("RSA 키가 %1비트뿐입니다. Google 서비스 계정 키는 2048비트 이상이어야 합니다.").arg(bits) + asIssued;
    };
    const QString several = QStringLiteral("개인 키가 둘 이상 들어 있어 어느 키로 서명할지 정할 수 없습니다.") + asIssued;
    const QString trailed = QStringLiteral("개인 키의 END 줄 뒤에 다른 글이 있습니다. 키가 손상되었을 수 있으니") + asIssued;
    const struct {
        const char *name;
        QString pem;
        Kind kind;
        QString message;
    } cases[] = {
        {"RSA-512", short512, Kind::tooShort, tooShort(512)},
        {"RSA-1024", QString::fromLatin1(keys.rsa1024Pkcs8), Kind::tooShort, tooShort(1024)},
        {"RSA-512 with escaped line breaks", escapedLineBreaks(keys.rsa512Pkcs8), Kind::tooShort, tooShort(512)},
        {"a short key before a good one", short512 + good, Kind::severalKeys, several},
        {"a good key before a short one", good + short512, Kind::severalKeys, several},
        {"one key twice", good + QStringLiteral("\n") + good, Kind::severalKeys, several},
        {"a locked key after a good one", good + QString::fromLatin1(keys.encryptedPkcs8), Kind::severalKeys, several},
        {"the JSON's quote and comma after the key", escapedLineBreaks(keys.rsaPkcs8) + QStringLiteral("\","), Kind::textAfterKey, trailed},
        {"a word after a traditional key", QString::fromLatin1(keys.rsaPkcs1) + QStringLiteral("trailing\n"), Kind::textAfterKey, trailed},
        {"a public key after the key", good + QString::fromLatin1(keys.rsaPublic), Kind::textAfterKey, trailed},
    };
    for (const auto &c : cases) {
        const RS256::KeyError error = keyErrorOf([&] { RS256::makePrivateKey(c.pem); });
        EXPECT_EQ(error.kind(), c.kind) << c.name << ": " << error.message().toStdString();
        EXPECT_EQ(error.message(), c.message) << c.name;
    }
    // Blank lines and spaces after the key are no text.
    EXPECT_NO_THROW(RS256::makePrivateKey(good + QStringLiteral("\n \n\t\n")));
}

TEST(RS256, Base64URLHasNoPlusSlashOrPadding) {
    for (const QByteArray &input : {QByteArray("\xfb\xff"), QByteArray("\xff\xfe\xfd\xfc"), QByteArray("a")}) {
        const QString text = WebToken::base64URL(input);
        EXPECT_FALSE(text.contains(QLatin1Char('+')) || text.contains(QLatin1Char('/')) || text.contains(QLatin1Char('=')))
            << text.toStdString();
    }
    EXPECT_EQ(WebToken::base64URL("\xfb\xff"), QStringLiteral("-_8"));
}

TEST(GoogleServiceAccountLoad, ChecksRunInOrderAndKeepTextsAsRead) {
    EXPECT_EQ(loadErrorOf("[]").kind(), GoogleServiceAccount::LoadError::Kind::notJSON);
    EXPECT_EQ(loadErrorOf("{}").detail(), QStringLiteral("client_email"));
    EXPECT_EQ(loadErrorOf(R"({"type":"authorized_user","client_email":5})").detail(), QStringLiteral("authorized_user"));
    EXPECT_EQ(loadErrorOf(R"({"client_email":5,"private_key":"k"})").kind(), GoogleServiceAccount::LoadError::Kind::notJSON);
    EXPECT_EQ(loadErrorOf(R"({"client_email":"a@b","private_key":"\n\n"})").detail(), QStringLiteral("private_key"));

    const GoogleServiceAccount newlineEmail = GoogleServiceAccount::load(R"({"client_email":"\n","private_key":"k"})");
    EXPECT_EQ(newlineEmail.clientEmail, QStringLiteral("\n")) << "line breaks are not trimmed from the e-mail";
    const GoogleServiceAccount noURI = GoogleServiceAccount::load(R"({"client_email":"a@b","private_key":"k","token_uri":""})");
    EXPECT_EQ(noURI.tokenURI, GoogleServiceAccount::defaultTokenURI());
    EXPECT_EQ(noURI.privateKeyID, QString());
}

TEST(GoogleOAuth, TokenIsCachedUntilOneMinuteBeforeItsExpiry) {
    TokenRig rig;
    EXPECT_EQ(rig.token(), QStringLiteral("ya29.token-1"));
    EXPECT_TRUE(rig.google.problems().isEmpty()) << rig.google.problems().join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(rig.google.lastHeader().value(QLatin1String("kid")).toString(), QStringLiteral("kid-1"));
    EXPECT_EQ(rig.google.server().requests().first().header("Accept"), "application/json");

    rig.now = rig.now.addSecs(3599 - 61);
    EXPECT_EQ(rig.token(), QStringLiteral("ya29.token-1"));
    EXPECT_EQ(rig.token(), QStringLiteral("ya29.token-1")) << "handing out the cached token keeps it";
    EXPECT_EQ(rig.google.server().requests().size(), 1) << "no request inside the window";
    rig.now = rig.now.addSecs(1); // exactly the soft expiry
    EXPECT_EQ(rig.token(), QStringLiteral("ya29.token-2"));
}

TEST(GoogleOAuth, CachedTokenForABestEffortRequestNeedsItsMinimumValidity) {
    TokenRig rig;
    EXPECT_EQ(rig.provider->cachedAccessToken(15), std::nullopt);
    rig.token();
    const QDateTime issued = rig.now;
    rig.now = issued.addSecs(3599 - 20);
    EXPECT_EQ(rig.provider->cachedAccessToken(15), QStringLiteral("ya29.token-1"));
    rig.now = issued.addSecs(3599 - 10);
    EXPECT_EQ(rig.provider->cachedAccessToken(15), std::nullopt);
}

TEST(GoogleOAuth, LifetimeMustBeANumberAndZeroFetchesAgain) {
    TokenRig rig;
    rig.google.script(FakeWebServer::Reply::json(200, R"({"access_token":"text-life","expires_in":"3599"})"));
    EXPECT_EQ(rig.token(), QStringLiteral("text-life"));
    rig.now = rig.now.addSecs(3540 - 1);
    EXPECT_EQ(rig.token(), QStringLiteral("text-life")) << "a text lifetime counts as 3600";

    TokenRig zero;
    zero.google.script(FakeWebServer::Reply::json(200, R"({"access_token":"short","expires_in":0})"));
    EXPECT_EQ(zero.token(), QStringLiteral("short"));
    EXPECT_EQ(zero.token(), QStringLiteral("ya29.token-1"));
}

TEST(GoogleOAuth, ErrorBodiesBecomeTheirErrors) {
    using Kind = GoogleOAuthTokenProvider::TokenError::Kind;
    const QByteArray html = "  <html>" + QByteArray(400, 'x') + "</html>";
    const struct {
        const char *name;
        FakeWebServer::Reply reply;
        Kind kind;
        QString description;
    } cases[] = {
        {"invalid_grant, empty description", FakeWebServer::Reply::json(400, R"({"error":"invalid_grant"})"),
         Kind::invalidGrant,
         QStringLiteral("Google 토큰 발급 실패 (invalid_grant): 이 컴퓨터의 시계가 실제 시간과 어긋났거나(시스템의 날짜 · "
                        "시간 설정에서 자동 맞춤 확인) 서비스 계정 키가 잘못되었거나 폐기되었습니다. JSON 키 파일을 다시 "
                        "발급해 보세요.")},
        {"error code on 200", FakeWebServer::Reply::json(200, R"({"error":"unauthorized_client","error_description":"no"})"),
         Kind::oauth, QStringLiteral("Google 토큰 발급 실패 (unauthorized_client): no")},
        {"html 503", FakeWebServer::Reply{503, html, "text/html", {}, false}, Kind::endpoint,
         QStringLiteral("Google 토큰 엔드포인트 오류 (503): ") + QString::fromLatin1(html.trimmed().left(300))},
        {"502 with a code", FakeWebServer::Reply::json(502, R"({"error":"backend","error_description":"down"})"),
         Kind::endpoint, QStringLiteral("Google 토큰 엔드포인트 오류 (502): backend: down")},
        {"no token", FakeWebServer::Reply::json(200, R"({"access_token":""})"), Kind::missingAccessToken,
         QStringLiteral("Google 토큰 응답을 해석하지 못했습니다 (access_token 없음).")},
    };
    for (const auto &c : cases) {
        TokenRig rig;
        rig.google.script(c.reply);
        const auto error = rig.tokenError();
        EXPECT_EQ(error.kind(), c.kind) << c.name;
        EXPECT_EQ(error.message(), c.description) << c.name;
    }
    TokenRig withDescription;
    withDescription.google.script(FakeWebServer::Reply::json(400, R"({"error":"invalid_grant","error_description":"revoked"})"));
    EXPECT_TRUE(withDescription.tokenError().message().endsWith(QStringLiteral(" — revoked")));
}

TEST(GoogleOAuth, AKeyWithoutKeyIDSignsAHeaderWithoutKid) {
    TokenRig rig{QString()};
    rig.token();
    EXPECT_FALSE(rig.google.lastHeader().contains(QLatin1String("kid")));
    EXPECT_EQ(GoogleOAuthTokenProvider::makeHeader(QString()), QByteArray(R"({"alg":"RS256","typ":"JWT"})"));
    EXPECT_EQ(GoogleOAuthTokenProvider::makeHeader(QStringLiteral("k/1")), QByteArray(R"({"alg":"RS256","kid":"k/1","typ":"JWT"})"));
}

TEST(GoogleOAuth, AnUnusableTokenURIGoesToTheDefaultEndpointAndAKeyFailureIsThrownAgainNextTime) {
    EXPECT_EQ(GoogleOAuthTokenProvider::tokenURL(QStringLiteral("not a url")), QUrl(GoogleServiceAccount::defaultTokenURI()));
    GoogleServiceAccount account;
    account.clientEmail = email;
    account.tokenURI = QStringLiteral("not a url");
    const QByteArray claims = GoogleOAuthTokenProvider::makeClaims(account, QStringLiteral("s"), QDateTime::fromSecsSinceEpoch(100));
    EXPECT_EQ(claims, QByteArray(R"({"aud":"not a url","exp":3700,"iat":100,"iss":"play@demo.iam.gserviceaccount.com","scope":"s"})"));

    account.privateKey = QStringLiteral("-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----");
    GoogleOAuthTokenProvider provider(account, QStringLiteral("s"));
    EXPECT_THROW(SyncWait::run(provider.accessToken()), RS256::KeyError);
    EXPECT_THROW(SyncWait::run(provider.accessToken()), RS256::KeyError);
}


TEST(GoogleTokenAdvice, TheClockAdviceNamesOnlyWhatThisDesktopHas) {
    // The Mac's System Settings path is for the Mac; a Linux desktop is told of this computer's clock.
    const QString mac = GoogleOAuthTokenProvider::clockAdvice(PlatformWords::Desktop::mac);
    const QString other = GoogleOAuthTokenProvider::clockAdvice(PlatformWords::Desktop::other);
    EXPECT_TRUE(mac.startsWith(QStringLiteral("Mac 의 시계가"))) << mac.toStdString();
    EXPECT_TRUE(other.startsWith(QStringLiteral("이 컴퓨터의 시계가"))) << other.toStdString();
    EXPECT_FALSE(other.contains(QStringLiteral("Mac"))) << other.toStdString();
    EXPECT_FALSE(other.contains(QStringLiteral("시스템 설정 > 일반"))) << other.toStdString();
}
