-- Schema version of the model configuration database. A project's
-- configuration database of a lower version gets the model's missing tables
-- and columns when it is opened. Raise it with every change of the model.
PRAGMA user_version = 5;
