-- The project's save history: one row per save.
CREATE TABLE SaveHistory (
  IDVersion INTEGER PRIMARY KEY AUTOINCREMENT,
  ExeVersion TEXT,
  SaveType INTEGER,
  IndiceG TEXT,
  DateMaj REAL,
  Advancement INTEGER,
  UserName TEXT,
  UserInitials TEXT,
  _Note TEXT
);
