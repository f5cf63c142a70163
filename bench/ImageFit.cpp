// Fitting 100 screenshots to every store size, next to ImageMagick's `convert -resize` of the
// same files to the same sizes in the same run. Target: the fit is no slower than convert.
//
// Each side decodes a file once and writes one JPEG per size: the fit through ImageFit::render
// and ImageFit::write, convert through one command per file with a clone per size. The
// screenshots are generated once into $TMPDIR/dovenrik-bench-imagefit and reused.
#include "storeimages/ImageFit.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <cstdio>

namespace {

using BenchSupport::run;

constexpr int screenshotCount = 100;
// The App Store's iPhone and iPad sizes and the Play sizes a phone screenshot meets.
const QList<PixelSize> storeSizes{{1290, 2796}, {1242, 2688}, {1242, 2208}, {2048, 2732}, {1080, 1920}, {1080, 2160}};

QString folder() {
    return QDir::temp().filePath(QStringLiteral("dovenrik-bench-imagefit"));
}

QStringList screenshots() {
    QStringList paths;
    QDir().mkpath(folder() + QStringLiteral("/in"));
    for (int i = 0; i < screenshotCount; ++i) {
        const QString path = folder() + QStringLiteral("/in/shot%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
        paths << path;
        if (QFile::exists(path)) continue;
        if (i == 0) std::fprintf(stderr, "generating %s …\n", qPrintable(folder()));
        QImage image(1170, 2532, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, 1170, 2532);
        gradient.setColorAt(0, QColor::fromHsv((i * 37) % 360, 120, 240));
        gradient.setColorAt(1, QColor::fromHsv((i * 53) % 360, 200, 90));
        painter.fillRect(image.rect(), gradient);
        for (int r = 0; r < 40; ++r)
            painter.fillRect((r * 97 + i * 13) % 1000, r * 63, 170, 40, QColor::fromHsv((r * 29) % 360, 180, 200));
        painter.end();
        image.save(path, "JPEG", 90);
    }
    return paths;
}

void BM_ImageFit(benchmark::State &state) {
    const QStringList files = screenshots();
    const QString out = folder() + QStringLiteral("/fit");
    QDir().mkpath(out);
    const ImageFitBackground white = ImageFitBackground::of(ImageFitBackground::Kind::white);
    for (auto _ : state) {
        for (const QString &file : files) {
            const std::optional<QImage> image = ImageFit::loadImage(file);
            if (!image) {
                state.SkipWithError("a screenshot did not decode");
                return;
            }
            for (const PixelSize &size : storeSizes) {
                const ImageFitJob job{size, ImageFitMode::fill(), white, false, ImageFitFormat::jpeg};
                ImageFit::write(*ImageFit::render(*image, job), ImageFitFormat::jpeg,
                                out + QStringLiteral("/") + size.text() + QFileInfo(file).fileName());
            }
        }
    }
    state.counters["files"] = double(files.size() * storeSizes.size());
}

void BM_ConvertResize(benchmark::State &state) {
    const QStringList files = screenshots();
    const QString out = folder() + QStringLiteral("/convert");
    QDir().mkpath(out);
    for (auto _ : state) {
        for (const QString &file : files) {
            QStringList arguments{QStringLiteral("convert"), file};
            for (const PixelSize &size : storeSizes) {
                const QString geometry = QStringLiteral("%1x%2^").arg(size.width).arg(size.height);
                arguments << QStringLiteral("(") << QStringLiteral("+clone") << QStringLiteral("-resize") << geometry
                          << QStringLiteral("-gravity") << QStringLiteral("center") << QStringLiteral("-extent")
                          << QStringLiteral("%1x%2").arg(size.width).arg(size.height) << QStringLiteral("-quality")
                          << QStringLiteral("92") << QStringLiteral("-write")
                          << out + QStringLiteral("/%1x%2-").arg(size.width).arg(size.height) +
                                 QFileInfo(file).fileName()
                          << QStringLiteral("+delete") << QStringLiteral(")");
            }
            arguments << QStringLiteral("null:");
            if (run(arguments) != 0) {
                state.SkipWithError("convert failed");
                return;
            }
        }
    }
    state.counters["files"] = double(files.size() * storeSizes.size());
}

} // namespace

BENCHMARK(BM_ImageFit)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_ConvertResize)->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
