# TINTOR's start-up: the main window from exec to its map and to its first paint.
window_case tintor --title TINTOR --floor floortext --limit 1.10/1.05/1.05 -- "$app/tintor"
# The same start against the floor that draws the designed fonts: what is left is TINTOR's own.
window_case tintorfonts --title TINTOR --floor floorfonts -- "$app/tintor"
