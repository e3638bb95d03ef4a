-- A database with no tables yet: its header only.
PRAGMA user_version = 1;
