#include "SourceFiles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

// A Korean particle after a name or number the program fills in takes the form the noun's last
// sound asks for, and only TextRules::withParticle knows it. A text that writes both forms
// ("을(를)") or picks one by hand after a placeholder reads wrong for half the nouns ("1.2 이",
// "아이콘 는"); one that starts with a particle was glued to a noun in code.
namespace {

// The particles whose form follows the noun, with the few endings that may stick to them.
const QString particle = QStringLiteral("(?:으로|로|을|를|이라|라|이|가|은|는|과|와)(?:는|도|만|의|고|서)?(?![가-힣])");

// Both forms of one particle side by side: "을(를)", "이/가", "(으)로", "(이)라".
const QRegularExpression dualForm(QStringLiteral(
    "(?:을|를|이|가|은|는|과|와)(?:\\((?:을|를|이|가|은|는|과|와)\\)|/(?:을|를|이|가|은|는|과|와)(?![가-힣]))"
    "|\\((?:으|이)\\)[가-힣]|으로/로"));
// A particle right after a placeholder, past closing quotes and brackets and one blank.
const QRegularExpression afterPlaceholder(QStringLiteral("%L?\\d+([」』’”\"'\\\\)\\]»]*)[ \\t]?") + particle);
// A string literal, of any encoding prefix (u"…", u8"…"), that opens with a particle ("이 " is the
// word "this", not one).
const QRegularExpression openingLiteral(QStringLiteral("(?<![\\\\\\w])(?:u8|[uUL])?\"(?:[ \\t]|(?!이[ \\t]))") +
                                        particle);
// A literal that ends with a placeholder, past closing quotes and brackets and one blank: the
// literal on the next line goes on after the filled-in noun.
const QRegularExpression endsAtPlaceholder(QStringLiteral("%L?\\d+[」』’”'\\\\)\\]»]*[ \\t]?\"\\s*$"));

// Whether the brackets closed before the particle open right after a word: "파일(%1)을" takes
// the particle of 파일, not of what is filled in.
bool closesAParenthesisAfterAWord(const QString &line, qsizetype placeholder, const QString &closers) {
    if (!closers.contains(QLatin1Char(')'))) return false;
    int depth = 0;
    for (qsizetype i = placeholder - 1; i >= 0; --i) {
        if (line.at(i) == QLatin1Char(')')) ++depth;
        if (line.at(i) == QLatin1Char('(') && depth-- == 0) return i > 0 && line.at(i - 1).isLetter();
    }
    return false;
}

// Every line under srcRoot that writes a particle by hand, as "file:line: text". TextRules
// itself holds the forms.
QStringList handWrittenParticles(const QString &srcRoot) {
    QStringList found;
    for (const SourceFile &file : sourceFiles(srcRoot)) {
        if (file.relative == QLatin1String("base/TextRules.cpp")) continue;
        if (!file.readable) {
            found << file.relative + QStringLiteral(": unreadable");
            continue;
        }
        for (qsizetype i = 0; i < file.lines.size(); ++i) {
            const QString text = QString::fromUtf8(file.lines.at(i)).trimmed();
            // A literal that goes on from the line before ("… (adb install -t "\n "로만 허용)") is
            // not glued to a noun, unless the line before ends at a placeholder ("빌드 %1 "\n "을 …").
            const QRegularExpressionMatch opening = openingLiteral.match(text);
            const QString before = i > 0 ? QString::fromUtf8(file.lines.at(i - 1)).trimmed() : QString();
            const bool continued = opening.hasMatch() && opening.capturedStart() == 0 &&
                                   before.endsWith(QLatin1Char('"')) && !endsAtPlaceholder.match(before).hasMatch();
            bool hit = dualForm.match(text).hasMatch() || (opening.hasMatch() && !continued);
            for (auto m = afterPlaceholder.globalMatch(text); !hit && m.hasNext();) {
                const QRegularExpressionMatch match = m.next();
                hit = !closesAParenthesisAfterAWord(text, match.capturedStart(), match.captured(1));
            }
            if (hit) found << QStringLiteral("%1:%2: %3").arg(file.relative).arg(i + 1).arg(text);
        }
    }
    found.sort();
    return found;
}

} // namespace

TEST(ParticleRules, EveryParticleAfterAFilledInNounComesFromTheHelper) {
    const QStringList found = handWrittenParticles(QStringLiteral(DOVENRIK_SOURCE_DIR "/src"));
    EXPECT_TRUE(found.isEmpty()) << "put the noun through TextRules::withParticle (base/TextRules.h) instead:\n"
                                 << found.join(QLatin1Char('\n')).toStdString();
}

TEST(ParticleRules, FindsEveryHandWrittenFormAndOnlyThose) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString src = dir.filePath(QStringLiteral("src"));
    TestSupport::writeFile(src + "/ios/Texts.cpp",
                           "tr(\"%1 을(를) 찾지 못했습니다\");\n"
                           "tr(\"「%1」이(가) 없습니다\");\n"
                           "tr(\"브랜치를 %1(으)로 바꿨습니다\");\n"
                           "tr(\"%1 은/는 지원하지 않습니다\");\n"
                           "tr(\"빌드 %1 이 아직 처리 중입니다.\");\n"
                           "tr(\"%1 %2 을 바로 판매합니다.\");\n"
                           "tr(\"%1는 정사각형이어야 합니다\");\n"
                           "tr(\"트랙 ‘%1’을 찾지 못했습니다\");\n"
                           "tr(\"필수 키 \\\"%1\\\" 가 없습니다\");\n"
                           "tr(\"%1 (%2) 이 끝나야 합니다\");\n"
                           "tr(\"JDK %1 로는 실패할 수 있습니다\");\n"
                           "tr(\"JDK %1 이라 고르지 않았습니다\");\n"
                           "label + tr(\" 로 만듭니다\");\n"
                           "const QString p = last ? tr(\"이\") : tr(\"가\");\n"
                           "tr(\"빌드 %1 \"\n"
                           "   \"을 찾지 못했습니다\");\n"
                           "const QString object = name + u\"을 지웠습니다\"_s;\n"
                           "text += u8\"는 쓸 수 없습니다\";\n"
                           // Not particles of a filled-in noun:
                           "tr(\"%1 이상 · %2 가지 · %3 로그 · %4 라이브러리\");\n"
                           "tr(\"이 키를 지울까요?\");\n"
                           "tr(\"히스토리 파일(%1)을 저장하지 못했습니다\");\n"
                           "tr(\"작업(%1 %2)이 진행 중입니다\");\n"
                           "tr(\"%1 에서 · %1의 · %1 입니다\");\n"
                           "tr(\"%1 찾지 못했습니다\").arg(TextRules::withParticle(name, Particle::object));\n"
                           "tr(\"테스트 전용 빌드인지 확인하세요 (adb install -t \"\n"
                           "   \"로만 허용)\");\n");
    TestSupport::writeFile(src + "/base/TextRules.cpp", "{u\"을\", u\"를\"}; // \"을(를)\"\n");

    QStringList expected{
        "ios/Texts.cpp:1: tr(\"%1 을(를) 찾지 못했습니다\");",
        "ios/Texts.cpp:2: tr(\"「%1」이(가) 없습니다\");",
        "ios/Texts.cpp:3: tr(\"브랜치를 %1(으)로 바꿨습니다\");",
        "ios/Texts.cpp:4: tr(\"%1 은/는 지원하지 않습니다\");",
        "ios/Texts.cpp:5: tr(\"빌드 %1 이 아직 처리 중입니다.\");",
        "ios/Texts.cpp:6: tr(\"%1 %2 을 바로 판매합니다.\");",
        "ios/Texts.cpp:7: tr(\"%1는 정사각형이어야 합니다\");",
        "ios/Texts.cpp:8: tr(\"트랙 ‘%1’을 찾지 못했습니다\");",
        "ios/Texts.cpp:9: tr(\"필수 키 \\\"%1\\\" 가 없습니다\");",
        "ios/Texts.cpp:10: tr(\"%1 (%2) 이 끝나야 합니다\");",
        "ios/Texts.cpp:11: tr(\"JDK %1 로는 실패할 수 있습니다\");",
        "ios/Texts.cpp:12: tr(\"JDK %1 이라 고르지 않았습니다\");",
        "ios/Texts.cpp:13: label + tr(\" 로 만듭니다\");",
        "ios/Texts.cpp:14: const QString p = last ? tr(\"이\") : tr(\"가\");",
        "ios/Texts.cpp:16: \"을 찾지 못했습니다\");",
        "ios/Texts.cpp:17: const QString object = name + u\"을 지웠습니다\"_s;",
        "ios/Texts.cpp:18: text += u8\"는 쓸 수 없습니다\";",
    };
    expected.sort();
    EXPECT_EQ(handWrittenParticles(src).join(QLatin1Char('\n')).toStdString(),
              expected.join(QLatin1Char('\n')).toStdString());
}
