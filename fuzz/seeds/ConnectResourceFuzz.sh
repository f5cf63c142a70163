#!/usr/bin/env bash
# Seeds for ConnectResourceFuzz: App Store Connect documents of the shapes the program reads (a
# build list with included resources, one resource, a to-one relationship, feedback with its
# screenshots). Usage: ConnectResourceFuzz.sh <corpus folder>
set -euo pipefail
out="$1"
cat > "$out/builds.json" <<'JSON'
{"data":[{"type":"builds","id":"b1","attributes":{"version":"42","uploadedDate":"2026-01-02T03:04:05-08:00","processingState":"VALID","expired":false},"relationships":{"preReleaseVersion":{"data":{"type":"preReleaseVersions","id":"p1"}},"betaGroups":{"data":[{"type":"betaGroups","id":"g1"}]}}}],"included":[{"type":"preReleaseVersions","id":"p1","attributes":{"version":"1.2.0","platform":"IOS"}}],"links":{"next":"https://api.appstoreconnect.apple.com/v1/builds?cursor=x"}}
JSON
cat > "$out/group.json" <<'JSON'
{"data":{"type":"betaGroups","id":"g1","attributes":{"name":"QA","isInternalGroup":true,"publicLinkEnabled":false,"createdDate":"2026-01-01T00:00:00Z"}}}
JSON
cat > "$out/relationship.json" <<'JSON'
{"data":null,"links":{"self":"https://api.appstoreconnect.apple.com/v1/builds/b1/relationships/app"}}
JSON
cat > "$out/feedback.json" <<'JSON'
{"data":[{"type":"betaFeedbackScreenshotSubmissions","id":"f1","attributes":{"createdDate":"2026-01-03T10:00:00Z","comment":"버튼이 안 눌려요","email":"t@example.com","deviceModel":"iPhone15,2","osVersion":"17.2","screenshots":[{"url":"https://example.com/s1.png","width":1290,"height":2796,"expirationDate":"2026-01-04T10:00:00Z"}]},"relationships":{"tester":{"data":{"type":"betaTesters","id":"t1"}},"build":{"data":{"type":"builds","id":"b1"}}}}],"included":[{"type":"betaTesters","id":"t1","attributes":{"firstName":"Minji","lastName":"Kim","email":"t@example.com"}}]}
JSON
