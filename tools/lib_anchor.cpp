// The shared library's own translation unit: everything else comes from the
// system's static component libraries, linked whole.
namespace lumakisa {
int libraryAnchor() { return 0; }
}  // namespace lumakisa
