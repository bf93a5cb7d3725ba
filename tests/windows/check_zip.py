#!/usr/bin/env python3
"""Fails, naming what is wrong, unless the Windows download holds exactly
its one folder with the program, the licence and the readme, the texts with
Windows line ends and the readme naming the version.

    check_zip.py ZIP VERSION
"""
import sys
import zipfile


def main():
    path, version = sys.argv[1], sys.argv[2]
    folder = "cashreg-%s-windows-x64/" % version
    faults = []
    with zipfile.ZipFile(path) as z:
        names = sorted(n for n in z.namelist() if not n.endswith("/"))
        want = sorted(folder + n for n in ("cashreg.exe", "LICENSE.txt", "README.txt"))
        if names != want:
            faults.append("holds %s, not %s" % (names, want))
        else:
            if z.read(folder + "cashreg.exe")[:2] != b"MZ":
                faults.append("cashreg.exe is not a Windows program")
            for text in ("LICENSE.txt", "README.txt"):
                body = z.read(folder + text)
                if body.count(b"\n") != body.count(b"\r\n"):
                    faults.append("%s has line ends other than Windows'" % text)
            if version.encode() not in z.read(folder + "README.txt"):
                faults.append("README.txt does not name version %s" % version)
    for fault in faults:
        print("FAIL: %s %s" % (path, fault))
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
