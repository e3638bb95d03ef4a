-- The users' list starts as a copy of the maker's list.
INSERT INTO FieldList_Users SELECT * FROM FieldList_Orvo;
