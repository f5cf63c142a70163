#include "cleanup/CleanupNeighbours.h"

IPACleanupController::ScanRequest CleanupNeighbours::scanRequest(const Forms &forms) {
    IPACleanupController::ScanRequest request;
    request.iosOutputFolderPath = forms.iosOutputFolderPath;
    request.androidOutputFolderPath =
        forms.androidOutputFolderPath == forms.iosOutputFolderPath ? QString() : forms.androidOutputFolderPath;
    request.projectFolderPath = forms.projectFolderPath;
    request.projectFilePath = forms.projectFilePath;
    request.bundleIdentifier = forms.bundleIdentifier;
    request.scheme = forms.scheme;
    return request;
}
