#include "android/PlayPublisherStep.h"

QCoro::Task<PlayPublisher::UploadResult>
PlayPublisherStep::publishToPlay(APKArchiveExporter::PlayPublishArguments arguments,
                                 std::shared_ptr<CancellationToken> cancellation) {
    std::optional<GoogleServiceAccount> account;
    try {
        account = PlayPublisher::loadServiceAccountQuietly(arguments.config, m_keys, true);
    } catch (const std::exception &e) {
        // Logged here like every other Play failure, once, before it leaves.
        if (arguments.log)
            for (const StoredText &line :
                 PlayPublisher::failureLines(e, arguments.config.track, PlayPublisher::FailureMode::publish))
                arguments.log(line);
        throw;
    }
    auto tokens = std::make_shared<GoogleOAuthTokenProvider>(*account, GoogleOAuthTokenProvider::androidPublisherScope());
    PlayHTTP client(tokens, m_apiBase, cancellation);
    PlayPublisher::PublishInput input;
    input.artifact = arguments.artifact;
    input.mappingFile = arguments.mappingFile;
    input.nativeSymbolsFile = arguments.nativeSymbolsFile;
    input.fallbackPackageName = arguments.packageName;
    input.config = arguments.config;
    input.changelog = arguments.releaseNotes;
    PlayPublisher::Environment env;
    env.log = arguments.log;
    env.progress = arguments.progress;
    env.sleep = m_sleep;
    co_return co_await PlayPublisher::publish(std::move(input), client, *m_gate, std::move(env));
}
