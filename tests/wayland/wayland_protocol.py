"""Reads the register's Wayland protocol traffic as libwayland logs it
(WAYLAND_DEBUG=client): which toplevel windows it made, with their titles,
app ids and parents, and what its surfaces last showed.

Run as "wayland_protocol.py drawn LOG TITLE", it exits 0 once the window of
that title has been drawn: a buffer attached to its surface and committed.

Object ids are reused once an object is gone, so the log is read in order and
every id stands for the object it was last created as.
"""
import re
import sys

MESSAGE = re.compile(r"^\[\s*[\d.]+\]\s+(?P<request>-> )?(?P<interface>\w+)@(?P<id>\d+)\.(?P<name>\w+)\((?P<args>.*)\)$")
NEW_ID = re.compile(r"new id (\w+)@(\d+)")
OBJECT = re.compile(r"(\w+)@(\d+)")


class Surface:
    def __init__(self):
        self.buffer_scale = 1
        self.buffer_size = None  # of the buffer last attached
        self.window_geometry = None  # (x, y, width, height), last set
        self.attached = False  # a buffer is attached and not yet committed
        self.drawn = 0  # commits that brought a buffer


class Toplevel:
    def __init__(self, surface):
        self.surface = surface
        self.title = None
        self.app_id = None
        self.parent = None


def _text(args):
    return args[1:-1] if args.startswith('"') and args.endswith('"') else args


def toplevels(log_path):
    """Every toplevel window the log shows being made, in order."""
    made = []
    surfaces = {}  # wl_surface id -> Surface
    xdg_surfaces = {}  # xdg_surface id -> Surface
    tops = {}  # xdg_toplevel id -> Toplevel
    buffers = {}  # wl_buffer id -> (width, height)
    with open(log_path, errors="replace") as log:
        for line in log:
            m = MESSAGE.match(line.strip())
            if not m or not m.group("request"):
                continue
            interface, oid, name, args = m.group("interface"), m.group("id"), m.group("name"), m.group("args")
            new = NEW_ID.search(args)
            if interface == "wl_compositor" and name == "create_surface" and new:
                surfaces[new.group(2)] = Surface()
            elif interface == "xdg_wm_base" and name == "get_xdg_surface" and new:
                objects = OBJECT.findall(args)
                xdg_surfaces[new.group(2)] = surfaces.get(objects[-1][1], Surface())
            elif interface == "xdg_surface" and name == "get_toplevel" and new:
                top = Toplevel(xdg_surfaces.get(oid, Surface()))
                tops[new.group(2)] = top
                made.append(top)
            elif interface == "xdg_surface" and name == "set_window_geometry" and oid in xdg_surfaces:
                xdg_surfaces[oid].window_geometry = tuple(int(v) for v in args.split(","))
            elif interface == "xdg_toplevel" and oid in tops:
                if name == "set_title":
                    tops[oid].title = _text(args)
                elif name == "set_app_id":
                    tops[oid].app_id = _text(args)
                elif name == "set_parent":
                    parent = OBJECT.search(args)
                    tops[oid].parent = tops.get(parent.group(2)) if parent else None
            elif interface == "wl_shm_pool" and name == "create_buffer" and new:
                fields = [v.strip() for v in args.split(",")]
                buffers[new.group(2)] = (int(fields[2]), int(fields[3]))
            elif interface == "wl_surface" and oid in surfaces:
                if name == "set_buffer_scale":
                    surfaces[oid].buffer_scale = int(args)
                elif name == "attach":
                    attached = OBJECT.search(args)
                    surfaces[oid].attached = bool(attached)
                    if attached:
                        surfaces[oid].buffer_size = buffers.get(attached.group(2))
                elif name == "commit" and surfaces[oid].attached:
                    surfaces[oid].attached = False
                    surfaces[oid].drawn += 1
    return made


def toplevel_titled(log_path, title):
    """The last toplevel made with this title, or None."""
    titled = [t for t in toplevels(log_path) if t.title == title]
    return titled[-1] if titled else None


if __name__ == "__main__":
    if len(sys.argv) != 4 or sys.argv[1] != "drawn":
        sys.exit("usage: wayland_protocol.py drawn LOG TITLE")
    top = toplevel_titled(sys.argv[2], sys.argv[3])
    sys.exit(0 if top and top.surface.drawn > 0 else 1)
