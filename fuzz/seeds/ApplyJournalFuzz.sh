#!/usr/bin/env bash
# Seeds for ApplyJournalFuzz: journals as the three writers keep them (an App Store apply with a
# reservation under way and a put-back set, a TestFlight apply in the earlier form, a Google Play
# save in the settings' earlier form) and the file of an apply that ended.
# Usage: ApplyJournalFuzz.sh <corpus folder>
set -euo pipefail
out="$1"
cat > "$out/store.json" <<'JSON'
{"started":"2026-12-17T10:00:00.000000Z","landed":["텍스트 1개"],"storedLanded":[{"context":"StoreReleaseController","source":"텍스트 %1개","args":["1"]}],"underWay":["reserving|ko|p1.png","reservation|S-101"],"sent":["text|ko|keywords","reserving|ko|p1.png","reservation|S-101"],"sends":{"changes":[{"locale":"ko","field":"keywords","old":"a","new":"b"}],"newLocales":[],"shotChanges":[{"locale":"ko","displayType":"APP_IPHONE_67","deleteIDs":[],"uploads":[{"path":"/tmp/p1.png","fileName":"p1.png"}],"reorder":true,"items":[{"id":"S2"},{"path":"/tmp/p1.png","fileName":"p1.png"}],"base":["S1","S2"]}]},"meanwhile":["ko|APP_IPHONE_67","language|ja"]}
JSON
cat > "$out/testflight.json" <<'JSON'
{"started":"2026-12-30T09:30:00.000Z","landed":["그룹 설정"],"underWay":["whatsNew|B2|ko"],"sent":["groupSettings|G-ext","whatsNew|B2|ko"]}
JSON
cat > "$out/play.json" <<'JSON'
{"package":"com.example.app","edit":"E1","texts":1,"images":1,"expected":[{"kind":"text","language":"ko-KR","key":"title","value":"새 이름","before":"데모"},{"kind":"imageAdded","language":"ko-KR","key":"phoneScreenshots","value":"I9","before":""}],"journal":{"started":820315800,"landed":[],"underWay":["commit"],"sent":["insert","text|ko-KR.title","commit"]}}
JSON
printf '{"ended":true}' > "$out/ended.json"
printf '{"started":' > "$out/cut-off.json"
