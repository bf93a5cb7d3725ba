"""Every test of the build carries exactly one kind (unit, window, client or
slow) as a label, so that ctest -L KIND leaves none out and counts none twice.
Usage: test_kinds_test.py CTEST BUILD_DIR KIND..."""
import json
import subprocess
import sys

ctest, build, kinds = sys.argv[1], sys.argv[2], set(sys.argv[3:])
listing = subprocess.run([ctest, "--test-dir", build, "--show-only=json-v1"],
                         check=True, capture_output=True, text=True).stdout
faults = []
tests = json.loads(listing)["tests"]
for test in tests:
    labels = next((p["value"] for p in test.get("properties", []) if p["name"] == "LABELS"), [])
    found = sorted(kinds.intersection(labels))
    if len(found) != 1:
        faults.append(f"{test['name']}: kinds {found or 'none'} (labels {labels})")
if faults:
    print("tests without exactly one kind:", *faults, sep="\n  ")
    sys.exit(1)
print(f"{len(tests)} tests, each of one kind")
