#!/usr/bin/env python3
"""Checks that no folder of src/ includes a header of a folder above it.

Each folder may include its own headers and those of the folders it is
allowed to use (the README's layer table). The core may include no Qt header.
Prints each offending include and exits 1 when there is one.
"""
import pathlib
import re
import sys

BASE = ["core"]
ALLOWED = {
    "core": BASE,
    # Other trainers' word files, on Qt Core beside the core.
    "formats": BASE + ["formats"],
    "platform": BASE + ["platform"],
    "ui": BASE + ["platform", "ui"],
    "context": BASE + ["platform", "ui", "context"],
    "shell": BASE + ["formats", "platform", "ui", "context", "shell"],
}
# Window folders of the subsystems stand side by side over the shell and
# never include each other; they meet through the context.
for subsystem in ["exercises", "speech", "editor", "vocabulary", "analyzer", "wordshow", "setup", "progress"]:
    ALLOWED[subsystem] = ALLOWED["shell"] + [subsystem]
ALLOWED["app"] = list(ALLOWED) + ["app"]

INCLUDE = re.compile(r'^\s*#\s*include\s+([<"])([^>"]+)[>"]', re.M)


def main() -> int:
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in {".h", ".cpp", ".c"}:
            continue
        folder = path.relative_to(src).parts[0]
        allowed = ALLOWED.get(folder)
        if allowed is None:
            faults.append(f"{path}: folder {folder} has no place in the layers")
            continue
        for match in INCLUDE.finditer(path.read_text(encoding="utf-8")):
            bracket, header = match.groups()
            if bracket == "<":
                if folder == "core" and header.startswith("Q"):
                    faults.append(f"{path}: the core includes Qt ({header})")
                continue
            top = header.split("/")[0]
            if "/" not in header:
                faults.append(f'{path}: "{header}" does not name its folder')
            elif top not in allowed:
                faults.append(f'{path}: {folder} may not include "{header}"')
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
