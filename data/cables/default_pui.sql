-- Run after pravelo_pui.sql: the empty standard receivers file that an export
-- starts from (share/ferlan/Config/DefaultPui.pui), the program's three tables
-- without their rows.
DELETE FROM PuisStandard;
DELETE FROM UserPuisStandard;
DELETE FROM PuisStandardTrad;
