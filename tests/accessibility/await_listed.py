"""Waits until the process is listed on the accessibility bus, as a screen
reader starting now would find it, and fails after the given seconds.
Usage: await_listed.py PID SECONDS
"""
import sys

from atspi_nodes import application, wait_for

pid, seconds = int(sys.argv[1]), float(sys.argv[2])
wait_for("the register on the accessibility bus", lambda: application(pid), timeout=seconds)
print("listed")
